#include "viewer/viewer_text_edit.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <utility>

namespace pluvarin {

ViewerTextEdit::ViewerTextEdit(std::function<void()> beforeInput, std::function<void()> onClick,
                               QWidget *parent)
    : QTextEdit(parent)
    , m_beforeInput(std::move(beforeInput))
    , m_onClick(std::move(onClick)) {}

void ViewerTextEdit::mousePressEvent(QMouseEvent *event) {
    m_beforeInput();
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    QTextEdit::mousePressEvent(event);
}

void ViewerTextEdit::mouseDoubleClickEvent(QMouseEvent *event) {
    m_beforeInput();
    QTextEdit::mouseDoubleClickEvent(event);
}

void ViewerTextEdit::keyPressEvent(QKeyEvent *event) {
    m_beforeInput();
    QTextEdit::keyPressEvent(event);
}

void ViewerTextEdit::mouseReleaseEvent(QMouseEvent *event) {
    // Let QTextEdit place the caret (or finish the drag) first.
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    if (!textCursor().hasSelection())
        m_onClick();
}

} // namespace pluvarin

namespace pluvarin {

void ViewerTextEdit::wheelEvent(QWheelEvent *event) {
    if (!(event->modifiers() & Qt::ControlModifier) || !m_onZoomWheel) {
        QTextEdit::wheelEvent(event);
        return;
    }
    // One notch is 120 eighths of a degree.
    constexpr int kNotch = 120;
    m_wheelAngle += event->angleDelta().y();
    const int steps = m_wheelAngle / kNotch;
    m_wheelAngle -= steps * kNotch;
    if (steps != 0)
        m_onZoomWheel(steps);
    event->accept();
}

} // namespace pluvarin
