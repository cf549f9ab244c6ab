#pragma once

#include <QTextEdit>
#include <functional>

class QMenu;

namespace pluvarin {

// The QTextEdit inside RichTextViewer. It tells a click on the text apart from
// a drag and from a click on blank space: after a left-button press and
// release that leave no selection, over a character of a line, onClick runs
// with the caret at the clicked character. Return and Enter run onReturn.
// beforeInput runs before the user's mouse or keyboard acts, so that it acts
// on the latest selection.
class ViewerTextEdit final : public QTextEdit {
public:
    struct Handlers {
        std::function<void()> beforeInput;
        std::function<void()> onClick;
        std::function<void()> onReturn;
        // Adds entries to the context menu for the document position under the pointer.
        std::function<void(QMenu &menu, int documentPosition)> fillContextMenu;
    };

    ViewerTextEdit(Handlers handlers, QWidget *parent);

    // Whether the point of the viewport lies over a character of a line, not
    // right of a line's end, below the last line or in a margin.
    bool isOverText(QPoint viewportPoint) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    Handlers m_handlers;
    bool m_leftPressed = false;
};

} // namespace pluvarin
