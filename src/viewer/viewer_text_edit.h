#pragma once

#include <QTextEdit>
#include <functional>

namespace pluvarin {

// The QTextEdit inside RichTextViewer. It tells a click apart from a drag:
// after a left-button press and release that leave no selection, the caret
// stands at the clicked character and onClick runs. beforeInput runs before
// the user's mouse or keyboard acts, so that it acts on the latest selection.
class ViewerTextEdit final : public QTextEdit {
public:
    ViewerTextEdit(std::function<void()> beforeInput, std::function<void()> onClick,
                   QWidget *parent);
    // Ctrl and the wheel give their steps here instead of zooming the text.
    void setOnZoomWheel(std::function<void(int)> onZoomWheel) {
        m_onZoomWheel = std::move(onZoomWheel);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    std::function<void()> m_beforeInput;
    std::function<void()> m_onClick;
    std::function<void(int)> m_onZoomWheel;
    // Wheel angle not yet given as a step (touchpads send small angles).
    int m_wheelAngle = 0;
    bool m_leftPressed = false;
};

} // namespace pluvarin
