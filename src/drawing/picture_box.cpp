/*
 * Holds a decoded picture and sizes the box to it. Surface gives what paintEvent draws and what
 * callers copy. With no picture, Surface is a pixmap of the box's size filled with the window
 * colour.
 */
#include "drawing/picture_box.h"

#include <QApplication>
#include <QPainter>

namespace pluvarin {

PictureBox::PictureBox(QSize designSize, QWidget *parent)
    : QWidget(parent) {
    resize(designSize);
    // The platform's window colour, not the one its parent window may have chosen.
    QPalette own = palette();
    own.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(own);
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
    // Made afresh on each call, so it follows the box's current size and palette.
    QPixmap empty(size());
    empty.fill(palette().color(QPalette::Window));
    return empty;
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Surface());
}

} // namespace pluvarin
