#pragma once

#include <QPixmap>
#include <QWidget>

namespace pluvarin {

// A picture box that sizes itself to its picture and keeps a persistent image of
// what it shows, so its surface can be copied while the box is hidden. Without a
// picture it keeps its design size and its surface is the platform's window colour.
class PictureBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureBox)

public:
    explicit PictureBox(QSize designSize, QWidget *parent = nullptr);

    // Shows the picture decoded from the bytes (JPEG, GIF, PNG ...) and takes its
    // size. Bytes that are not a picture leave the box as it was and give false.
    bool SetPictureFromData(const QByteArray &bytes);
    bool HasPicture() const { return !m_picture.isNull(); }

    // What the box shows, at the box's size.
    QPixmap Surface() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace pluvarin
