#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSizeF>

namespace pluvarin::rtf {

constexpr qsizetype kMaxPictureBytes = qsizetype{20} << 20;
constexpr qsizetype kMaxAllPictureBytes = qsizetype{64} << 20;
// Pictures decoded in one document at most; later ones are left out.
constexpr int kMaxPictures = 1000;

enum class PictureKind : std::uint8_t { Unknown, Png, Jpeg };

// Collects the data of one \pict group, within the per-picture and per-document budgets.
class PictureCollector final {
public:
    void start();
    void setKind(PictureKind kind) { m_kind = kind; }
    void setGoalWidth(int twips) { m_goalWidth = twips; }
    void setGoalHeight(int twips) { m_goalHeight = twips; }
    void setScaleX(int percent) { m_scaleX = percent; }
    void setScaleY(int percent) { m_scaleY = percent; }

    // Adds hexadecimal text; other characters (spaces, line breaks) are skipped.
    void appendHex(QByteArrayView text);
    // Adds raw bytes from \bin.
    void appendBinary(QByteArrayView bytes);

    // Decodes the picture; a null image when it is not PNG or JPEG, too big or broken.
    QImage finish();
    // The size to show the picture at, in pixels (15 twips per pixel).
    QSizeF displaySize(const QImage &image) const;

private:
    bool reserve(qsizetype bytes);

    QByteArray m_data;
    PictureKind m_kind = PictureKind::Unknown;
    int m_highNibble = -1;
    bool m_overBudget = false;
    qsizetype m_totalBytes = 0; // over every picture of the document
    qint64 m_decodedPixels = 0;
    int m_failures = 0;
    int m_attempts = 0;
    int m_goalWidth = 0;
    int m_goalHeight = 0;
    int m_scaleX = 100;
    int m_scaleY = 100;
};

} // namespace pluvarin::rtf
