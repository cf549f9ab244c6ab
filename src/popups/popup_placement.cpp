#include "popups/popup_placement.h"

#include <algorithm>

namespace pluvarin {

namespace {

// Moves the rectangle the least to bring it below the top line and inside the
// area; where both cannot be, inside the area wins. A rectangle larger than the
// area keeps its top-left corner inside.
QRect keptInside(QRect frame, const QRect &available, int clearTop) {
    const int left =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int below = std::max(frame.top(), clearTop);
    const int top =
        std::max(available.top(), std::min(below, available.bottom() + 1 - frame.height()));
    frame.moveTo(left, top);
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
