#include "drawing/picture_box.h"

#include <QPainter>

namespace pluvarin {

PictureBox::PictureBox(QSize designSize, QWidget *parent)
    : QWidget(parent) {
    resize(designSize);
}

bool PictureBox::SetPictureFromData(const QByteArray &bytes) {
    QPixmap picture;
    if (!picture.loadFromData(bytes) || picture.isNull())
        return false;
    m_picture = picture;
    resize(m_picture.deviceIndependentSize().toSize());
    update();
    return true;
}

QPixmap PictureBox::Surface() const {
    if (!m_picture.isNull())
        return m_picture;
    QPixmap empty(size());
    empty.fill(palette().color(QPalette::Window));
    return empty;
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Surface());
}

} // namespace pluvarin
