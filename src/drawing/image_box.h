#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace pluvarin {

// An image control: shows a picture at its natural size from the top-left
// corner, never stretched, cut off by the control's edges. Only the part the
// control can show is decoded, so a large picture on a small control costs
// little memory.
class ImageBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageBox)

public:
    explicit ImageBox(QWidget *parent = nullptr);

    // The picture file; one that cannot be read shows nothing.
    void SetPicturePath(const QString &path);
    // The picture's natural size; empty without a readable picture.
    QSize PictureSize() const { return m_pictureSize; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Decodes the part of the picture that the control's current size can show.
    void decodeVisiblePart();

    QString m_path;
    QSize m_pictureSize;
    QPixmap m_visiblePart;
};

} // namespace pluvarin
