#include "drawing/image_box.h"

#include <QImageReader>
#include <QPainter>

namespace pluvarin {

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent) {}

void ImageBox::SetPicturePath(const QString &path) {
    m_path = path;
    m_visiblePart = QPixmap();
    m_pictureSize = QImageReader(path).size();
    update();
}

void ImageBox::decodeVisiblePart() {
    const QSize wanted = size().boundedTo(m_pictureSize);
    if (wanted.isEmpty() ||
        (m_visiblePart.width() >= wanted.width() && m_visiblePart.height() >= wanted.height()))
        return;
    // Qt's JPEG reader stops decoding below the part and keeps only its columns.
    QImageReader reader(m_path);
    reader.setClipRect(QRect(QPoint(0, 0), wanted));
    QImage part = reader.read();
    // Converted in place, so the decoded picture is never held twice.
    if (!part.isNull())
        m_visiblePart = QPixmap::fromImage(std::move(part));
}

void ImageBox::showEvent(QShowEvent *event) {
    // The control has its size now, and the window has not yet made its backing
    // store: decoding here keeps the two from being held at the same peak.
    decodeVisiblePart();
    QWidget::showEvent(event);
}

void ImageBox::paintEvent(QPaintEvent *) {
    decodeVisiblePart();
    if (m_visiblePart.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_visiblePart);
}

} // namespace pluvarin
