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

    // Replaces the picture by the one decoded from the bytes and takes its size.
    // Bytes that are not a picture leave the box as it was and give false.
    bool SetPictureFromData(const QByteArray &bytes);
    bool HasPicture() const { return m_movie != nullptr || !m_still.isNull(); }
    bool IsAnimated() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_still;
    // An animated picture plays from its own copy of the bytes.
    std::unique_ptr<QBuffer> m_movieBytes;
    std::unique_ptr<QMovie> m_movie;
};

} // namespace pluvarin
