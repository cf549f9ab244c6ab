#include "viewer/viewer_text_edit.h"

#include <QMouseEvent>
#include <utility>

namespace pluvarin {

ViewerTextEdit::ViewerTextEdit(std::function<void()> onClick, QWidget *parent)
    : QTextEdit(parent)
    , m_onClick(std::move(onClick)) {}

void ViewerTextEdit::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    QTextEdit::mousePressEvent(event);
}

void ViewerTextEdit::mouseReleaseEvent(QMouseEvent *event) {
    // Let QTextEdit place the caret (or finish the drag) first.
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    if (!textCursor().hasSelection() && m_onClick)
        m_onClick();
}

} // namespace pluvarin
