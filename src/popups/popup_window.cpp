#include "popups/popup_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace pluvarin {

PopupWindow::PopupWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    // The keyboard stays where the student was: a look-up never activates a pop-up.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

PopupWindow::~PopupWindow() = default;

void PopupWindow::ShowInFront() {
    if (isMinimized()) {
        // Shown afresh rather than restored in place: a window manager gives the
        // keyboard to a window restored in place, not to one shown without activation.
        hide();
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    const QPointer<QWidget> active = QApplication::activeWindow();
    show();
    raise();
    if (active == nullptr || active == this)
        return;
    // A platform that activates every window it shows does it now; the
    // activation goes back to the window the student was in.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (active != nullptr && QApplication::activeWindow() == this) {
        active->activateWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void PopupWindow::PlaceOnOpen(PlaceRule rule) {
    m_rule = std::move(rule);
    // The native window knows its frame margins where the platform tells them before showing.
    winId();
    placeNow();
}

void PopupWindow::KeepInsideScreen() {
    const QScreen *shownOn = screen();
    if (!isVisible() || shownOn == nullptr)
        return;
    const QRect available = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    const int left =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top =
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    if (QPoint(left, top) != frame.topLeft())
        move(left, top);
}

QMargins PopupWindow::frameMargins() const {
    return windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
}

QRect PopupWindow::expectedFrameGeometry() const {
    if (isVisible())
        return frameGeometry();
    return QRect(pos(), size()).marginsAdded(frameMargins());
}

void PopupWindow::placeNow() {
    if (!m_rule)
        return;
    m_placedMargins = frameMargins();
    move(m_rule(expectedFrameGeometry().size()).topLeft());
}

bool PopupWindow::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        Form_Activate();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The window manager framed the window otherwise than expected: placed
        // once more, by the frame it reports; then never again while it is open.
        if (m_rule && isVisible() && frameMargins() != m_placedMargins) {
            placeNow();
            m_rule = nullptr;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void PopupWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace pluvarin
