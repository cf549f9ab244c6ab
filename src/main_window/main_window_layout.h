#pragma once

#include "shared/rounding.h"

#include <QRect>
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
    // Reading aloud, after the last button of the toolbar.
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
};

// The window's own place and size in twips.
using WindowTwips = ControlTwips;

// The full size of the main viewer, recorded once by the layout.
struct ViewerSize {
    float ViewerHeight = 0;
    qint16 ViewerWidth = 0;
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

// Places the controls from the screen size alone, row by row in a fixed order; each
// row reads the values that the earlier rows left in the model. The viewer width
// is held at 32767 twips, the widest that its 16-bit record holds.
MainWindowLayout layoutMainWindow(const MainWindowGeometry &design, float screenWidth,
                                  float screenHeight);

// A control's rectangle in pixels: each edge is converted, and the size is the
// distance between the converted edges.
QRect pixelRectOf(const ControlTwips &control);

} // namespace pluvarin
