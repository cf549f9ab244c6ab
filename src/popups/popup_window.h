#pragma once

#include <QMargins>
#include <QWidget>
#include <functional>

namespace pluvarin {

// What the two pop-up windows share: ownerless top-level windows that a
// look-up shows without taking the keyboard from the main window, that
// Escape closes, and that the program places once, when they open.
class PopupWindow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PopupWindow)

public:
    // Where the window's frame goes, given the frame's size.
    using PlaceRule = std::function<QRect(QSize frame)>;

    PopupWindow();
    ~PopupWindow() override;

    // Shows the window in front without activating it; a minimised window is restored.
    void ShowInFront();
    // Places the frame by the rule now and once more when the window manager
    // has framed the window with other margins than expected. Later the window
    // stays where the student puts it.
    void PlaceOnOpen(PlaceRule rule);

    // Moves an open window the least to bring its frame back inside the
    // screen's area for windows, as after it grew for a larger picture.
    void KeepInsideScreen();

    // The frame as the window manager reports it, or as it will be before the
    // window is first shown (the inner size and the frame margins of a
    // window shown before, when known).
    QRect expectedFrameGeometry() const;

    // Runs whenever the window becomes the active window.
    virtual void Form_Activate() = 0;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeNow();

    QMargins frameMargins() const;

    PlaceRule m_rule;
    QMargins m_placedMargins;
};

} // namespace pluvarin
