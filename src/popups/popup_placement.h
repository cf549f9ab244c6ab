#pragma once

#include <QRect>
#include <QSize>

namespace pluvarin {

// Where the main window stands on the screen, in screen pixels, for placing
// the pop-up windows.
struct PopupAnchor {
    // The screen's area for windows (without panels and docks).
    QRect available;
    // The pop-ups stay below this line: the bottom of the toolbar and the choosers.
    int clearTop = 0;
    // The encyclopedia window's right edge lines up with the viewer's right edge,
    // its top with the picture beside the choosers.
    int viewerRight = 0;
    int image1Top = 0;
};

// The encyclopedia window's frame: its right edge on the viewer's right edge,
// its top level with Image1 but not above the toolbar and the choosers, the
// whole inside the available area.
QRect encyclopediaWindowPlace(const PopupAnchor &anchor, QSize frame);

// The picture window's frame: under the encyclopedia window with their right
// edges aligned or, where there is no room below, left of it with their tops
// aligned; inside the available area and below the toolbar and the choosers.
QRect pictureWindowPlace(const PopupAnchor &anchor, const QRect &encyclopediaFrame, QSize frame);

} // namespace pluvarin
