#include "popups/popup_placement.h"

#include <algorithm>

namespace pluvarin {

namespace {

// Moves the rectangle the least to bring it inside the area below the top
// line; a rectangle larger than the area keeps its top-left corner inside.
QRect keptInside(QRect frame, const QRect &available, int clearTop) {
    const int top = std::max(available.top(), std::min(clearTop, available.bottom()));
    const int left =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(top, std::min(frame.top(), available.bottom() + 1 - frame.height()));
    frame.moveTo(left, y);
    return frame;
}

} // namespace

QRect encyclopediaWindowPlace(const PopupAnchor &anchor, QSize frame) {
    const QRect wanted(QPoint(anchor.viewerRight + 1 - frame.width(), anchor.image1Top), frame);
    return keptInside(wanted, anchor.available, anchor.clearTop);
}

QRect pictureWindowPlace(const PopupAnchor &anchor, const QRect &encyclopediaFrame, QSize frame) {
    const QRect below(
        QPoint(encyclopediaFrame.right() + 1 - frame.width(), encyclopediaFrame.bottom() + 1),
        frame);
    if (below.bottom() <= anchor.available.bottom())
        return keptInside(below, anchor.available, anchor.clearTop);
    const QRect beside(QPoint(encyclopediaFrame.left() - frame.width(), encyclopediaFrame.top()),
                       frame);
    return keptInside(beside, anchor.available, anchor.clearTop);
}

} // namespace pluvarin
