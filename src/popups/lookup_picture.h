#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>

class QBuffer;
class QMovie;

namespace pluvarin {

// The picture window's picture box: shows a GIF or JPEG picture whole at its
// top-left corner and takes the picture's size; an animated GIF plays. Without
// a picture it keeps its design size and shows the window colour.
class LookupPicture final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LookupPicture)

public:
    explicit LookupPicture(QSize designSize, QWidget *parent = nullptr);
    ~LookupPicture() override;

    // The most pixels a picture may have: a larger JPEG is decoded scaled
    // down, a larger GIF (which cannot be decoded scaled) not at all.
    static constexpr qint64 kMaxPixels = 16'000'000;

    // Replaces the picture by the one decoded from the bytes and takes its size;
    // a picture larger than fit (when given) is shown scaled down to fit it.
    // Bytes that are not a picture, or too large a GIF, leave the box as it
    // was and give false.
    bool SetPictureFromData(const QByteArray &bytes, QSize fit = QSize());
    // No picture (an animation stops), and the design size again.
    void ClearPicture();
    bool HasPicture() const { return m_movie != nullptr || !m_still.isNull(); }
    bool IsPlaying() const;
    // The frame of an animation on show; 0 for a still picture.
    int CurrentFrame() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QSize m_designSize;
    QPixmap m_still;
    // An animated picture plays from its own copy of the bytes.
    std::unique_ptr<QBuffer> m_movieBytes;
    std::unique_ptr<QMovie> m_movie;
};

} // namespace pluvarin
