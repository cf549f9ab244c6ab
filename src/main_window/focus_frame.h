#pragma once

#include <QPointer>
#include <QWidget>

namespace pluvarin {

// A frame drawn around whichever control of its window has the keyboard focus,
// 2 pixels wide in the theme's highlight colour, so that the focus is plain to
// see whatever the style draws. It lies over the controls and lets every mouse
// event through to them.
class FocusFrame final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusFrame)

public:
    // The frame's width in pixels, and how far it stands out from the control.
    static constexpr int kWidth = 2;
    static constexpr int kOutset = 2;

    explicit FocusFrame(QWidget *window);

    // Moves the frame to where the focused control now is (after a relayout).
    void follow();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusChanged(QWidget *old, QWidget *now);

    QPointer<QWidget> m_target;
};

} // namespace pluvarin
