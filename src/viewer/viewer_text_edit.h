#pragma once

#include <QTextEdit>
#include <functional>

namespace pluvarin {

// The QTextEdit inside RichTextViewer. It tells a click apart from a drag:
// after a left-button press and release that leave no selection, the caret
// stands at the clicked character and onClick runs.
class ViewerTextEdit final : public QTextEdit {
public:
    ViewerTextEdit(std::function<void()> onClick, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onClick;
    bool m_leftPressed = false;
};

} // namespace pluvarin
