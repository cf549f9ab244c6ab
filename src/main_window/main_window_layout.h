#pragma once

#include "shared/rounding.h"

#include <QRect>
#include <QSizeF>
#include <QtGlobal>

namespace pluvarin {

// Place and size of a control or a window in twips, single precision, kept exactly as set.
struct ControlTwips {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;

    friend bool operator==(const ControlTwips &, const ControlTwips &) = default;
};

// The twips model of every control of the main window that the layout reads or places.
struct MainWindowGeometry {
    ControlTwips Image1;
    ControlTwips Command7;
    ControlTwips Command2;
    ControlTwips Command1_0;
    ControlTwips Command1_1;
    ControlTwips Text1;
    ControlTwips Command1_5;
    ControlTwips Command1_3;
    ControlTwips Command1_4;
    ControlTwips Command1_6;
    // The library search and reading aloud, after the last button of the toolbar.
    ControlTwips Command1_7;
    ControlTwips Command1_8;
    ControlTwips RichTextBox1;
    ControlTwips RichTextBox2;
    ControlTwips Combo1;
    ControlTwips Combo2;
    ControlTwips Combo3;
    ControlTwips File1;
    ControlTwips Label1;
    ControlTwips Label2_0;
    ControlTwips Frame1;

    friend bool operator==(const MainWindowGeometry &, const MainWindowGeometry &) = default;
};

// The window's own place and size in twips.
using WindowTwips = ControlTwips;

// The full size of the main viewer, recorded by the layout. The width is a whole
// number of twips, wide enough for the viewer on any screen.
struct ViewerSize {
    float ViewerHeight = 0;
    qint32 ViewerWidth = 0;
};

struct MainWindowLayout {
    MainWindowGeometry controls;
    ViewerSize viewer;
    // The type size given to the second viewer at its caret.
    qint16 RichTextBox2FontSize = 12;
};

// The controls as designed: 615 by 615 toolbar buttons at top 0, the search box
// 2175 by 615, the About panel 5295 by 4575, Label1 and Label2(0) where they were
// drawn. A combo box's height follows from its font, so it is given here.
MainWindowGeometry designGeometry(float comboHeightTwips);

// Centres the window on the screen keeping its size, then makes it 200 twips
// wider and taller than the screen.
WindowTwips centreThenEnlarge(WindowTwips window, float screenWidth, float screenHeight);

// Places the controls in an area of the given size (the window's inner size, see
// layoutArea), row by row in a fixed order; each row reads the values that the
// earlier rows left in the model. The viewer's width is recorded rounded half to even.
MainWindowLayout layoutMainWindow(const MainWindowGeometry &design, float areaWidth,
                                  float areaHeight);

// The area the layout fills: the window's inner size, no larger than the screen's
// available size. A maximized window with no window manager is as large as the
// screen or larger, so its layout is the screen's.
QSizeF layoutArea(QSizeF innerTwips, QSizeF screenTwips);

// Room the toolbar keeps at its right end for buttons placed after the last one.
inline constexpr float kToolbarRoomTwips = 2 * 615 + 100;
// Rows the file list shows at the least.
inline constexpr int kFileListMinimumRows = 5;

// The smallest inner size at which every control stays usable: the whole toolbar
// with room after it, the About panel inside the backdrop, the file list showing
// at least five rows of the given height (frame included in fileListFrameTwips).
QSizeF minimumInnerSize(const MainWindowGeometry &design, float fileRowTwips,
                        float fileListFrameTwips);

// A control's rectangle in pixels: each edge is converted, and the size is the
// distance between the converted edges.
QRect pixelRectOf(const ControlTwips &control);

} // namespace pluvarin
