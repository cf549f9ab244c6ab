#include "viewer/viewer_text_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>
#include <utility>

namespace pluvarin {

ViewerTextEdit::ViewerTextEdit(Handlers handlers, QWidget *parent)
    : QTextEdit(parent)
    , m_handlers(std::move(handlers)) {}

bool ViewerTextEdit::isOverText(QPoint viewportPoint) const {
    const QPointF at = QPointF(viewportPoint) +
                       QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int position = document()->documentLayout()->hitTest(at, Qt::FuzzyHit);
    if (position < 0)
        return false;
    const QTextBlock block = document()->findBlock(position);
    const QTextLayout *layout = block.layout();
    if (layout == nullptr)
        return false;
    const QTextLine line = layout->lineForTextPosition(position - block.position());
    if (!line.isValid())
        return false;
    const QPointF origin = layout->position();
    const qreal top = origin.y() + line.y();
    const qreal left = origin.x() + line.x();
    // The line's own text; a click on the caret just after its last letter
    // (one pixel wide) still counts.
    return at.y() >= top && at.y() < top + line.height() && at.x() >= left &&
           at.x() < left + line.naturalTextWidth() + 1;
}

void ViewerTextEdit::mousePressEvent(QMouseEvent *event) {
    m_handlers.beforeInput();
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    QTextEdit::mousePressEvent(event);
}

void ViewerTextEdit::mouseDoubleClickEvent(QMouseEvent *event) {
    m_handlers.beforeInput();
    QTextEdit::mouseDoubleClickEvent(event);
}

void ViewerTextEdit::keyPressEvent(QKeyEvent *event) {
    m_handlers.beforeInput();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        m_handlers.onReturn();
        event->accept();
        return;
    }
    // The menu key and Shift+F10 open the context menu at the caret on every platform.
    const bool menuKey = (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                         (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    if (menuKey) {
        const QPoint at = cursorRect().center();
        QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
        contextMenuEvent(&byKeyboard);
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void ViewerTextEdit::mouseReleaseEvent(QMouseEvent *event) {
    // Let QTextEdit place the caret (or finish the drag) first.
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    if (!textCursor().hasSelection() && isOverText(event->position().toPoint()))
        m_handlers.onClick();
}

void ViewerTextEdit::contextMenuEvent(QContextMenuEvent *event) {
    m_handlers.beforeInput();
    // From the keyboard the menu is about the word at the caret.
    const bool fromMouse = event->reason() == QContextMenuEvent::Mouse;
    // A pointer over blank space is over no word.
    int position = textCursor().position();
    if (fromMouse)
        position = isOverText(event->pos()) ? cursorForPosition(event->pos()).position() : -1;
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!menu)
        return;
    m_handlers.fillContextMenu(*menu, position);
    menu->exec(event->globalPos());
}

} // namespace pluvarin
