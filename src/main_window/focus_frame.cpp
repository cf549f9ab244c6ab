/*
 * Keeps a border in the highlight colour around the focused control of one window. The
 * application's focusChanged signal moves this widget's event filter from the old focus widget to
 * the new one when the new one lies inside the window. Moves, resizes, shows and hides of that
 * control then make the frame follow it. A mask cut to the border keeps only the ring over the
 * controls.
 */
#include "main_window/focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace pluvarin {

FocusFrame::FocusFrame(QWidget *window)
    : QWidget(window) {
    setObjectName(QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The signal comes for focus changes in every window; focusChanged keeps only those inside
    // this frame's window.
    connect(qApp, &QApplication::focusChanged, this, &FocusFrame::focusChanged);
}

void FocusFrame::focusChanged(QWidget *old, QWidget *now) {
    if (old != nullptr)
        old->removeEventFilter(this);
    // When the focus is outside this window, or nowhere, there is no target and follow() hides the
    // frame.
    m_target = now != nullptr && parentWidget()->isAncestorOf(now) ? now : nullptr;
    if (m_target != nullptr)
        m_target->installEventFilter(this);
    follow();
}

void FocusFrame::follow() {
    if (m_target == nullptr || !m_target->isVisible()) {
        hide();
        return;
    }
    // The control's corner is mapped into the window's coordinates, where this frame lives.
    const QRect target(m_target->mapTo(parentWidget(), QPoint(0, 0)), m_target->size());
    const int margin = kWidth + kOutset;
    // A control at (100, 50), 200 by 30, with a margin of 4 gives a frame at (96, 46), 208 by 38.
    setGeometry(target.adjusted(-margin, -margin, margin, margin));
    // Only the border is this widget's: the control inside stays uncovered.
    const QRect inner = rect().adjusted(kWidth, kWidth, -kWidth, -kWidth);
    // The mask leaves the inner part of the frame out, so the control inside is never covered,
    // even for the mouse.
    setMask(QRegion(rect()).subtracted(QRegion(inner)));
    // Raised each time, so it stays above controls created after it.
    raise();
    show();
    update();
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The Active group gives the same colour whether or not the window has the focus.
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(highlight);
    const QRect inner = rect().adjusted(kWidth, kWidth, -kWidth, -kWidth);
    // The top and bottom bars span the full width, while the sides span only the inner height, so
    // the corners are not painted twice.
    painter.drawRect(QRect(0, 0, width(), kWidth));
    painter.drawRect(QRect(0, height() - kWidth, width(), kWidth));
    painter.drawRect(QRect(0, inner.top(), kWidth, inner.height()));
    painter.drawRect(QRect(width() - kWidth, inner.top(), kWidth, inner.height()));
}

} // namespace pluvarin
