#include "main_window/main_window_layout.h"

#include "shared/rounding.h"

#include <algorithm>

namespace pluvarin {

namespace {

// "X \ 2" as a single-precision length.
float half(float value) {
    return static_cast<float>(halve(value));
}

ControlTwips sized(float left, float top, float width, float height) {
    return {left, top, width, height};
}

qint32 roundToWholeTwips(float value) {
    return static_cast<qint32>(std::clamp(roundHalfEven(value), -2.0e9, 2.0e9));
}

float rightEdge(const ControlTwips &c) {
    return c.Left + c.Width;
}

} // namespace

MainWindowGeometry designGeometry(float comboHeightTwips) {
    MainWindowGeometry g;
    for (ControlTwips *button :
         {&g.Command7, &g.Command2, &g.Command1_0, &g.Command1_1, &g.Command1_5, &g.Command1_3,
          &g.Command1_4, &g.Command1_6, &g.Command1_7})
        *button = sized(0, 0, 615, 615);
    g.Text1 = sized(0, 0, 2175, 615);
    g.Frame1 = sized(0, 0, 5295, 4575);
    g.Combo1 = sized(0, 0, 1455, comboHeightTwips);
    g.Combo2 = sized(0, 0, 1455, comboHeightTwips);
    g.Combo3 = sized(0, 0, 1455, comboHeightTwips);
    g.File1 = sized(0, 0, 1455, 1455);
    g.Label1 = sized(2280, 0, 6615, 495);
    g.Label2_0 = sized(8040, 120, 1455, 495);
    g.Image1 = sized(0, 0, 1800, 1800);
    g.RichTextBox1 = sized(0, 0, 3000, 3000);
    g.RichTextBox2 = sized(0, 0, 3000, 3000);
    return g;
}

WindowTwips centreThenEnlarge(WindowTwips window, float screenWidth, float screenHeight) {
    window.Left = half(screenWidth - window.Width);
    window.Top = half(screenHeight - window.Height);
    window.Width = screenWidth + 200;
    window.Height = screenHeight + 200;
    return window;
}

MainWindowLayout layoutMainWindow(const MainWindowGeometry &design, float areaWidth,
                                  float areaHeight) {
    MainWindowLayout layout{design, {}, 12};
    MainWindowGeometry &g = layout.controls;

    g.Image1.Top = g.Command1_0.Top + g.Command1_0.Height + 25;
    g.Image1.Left = 1800;
    g.Image1.Width = areaWidth - g.Image1.Left - 100;
    g.Image1.Height = areaHeight - g.Image1.Top - 550;

    // The toolbar, left to right with no gap but 25 on each side of the search box.
    g.Command7.Left = g.Image1.Left + 550;
    g.Command2.Left = g.Command7.Left + g.Command7.Width;
    g.Command1_0.Left = g.Command2.Left + g.Command2.Width;
    g.Command1_1.Left = g.Command1_0.Left + g.Command1_0.Width;
    g.Text1.Left = g.Command1_1.Left + g.Command1_1.Width + 25;
    g.Command1_5.Left = g.Text1.Left + g.Text1.Width + 25;
    g.Command1_3.Left = g.Command1_5.Left + g.Command1_5.Width;
    g.Command1_4.Left = g.Command1_3.Left + g.Command1_3.Width;
    g.Command1_6.Left = g.Command1_4.Left + g.Command1_4.Width;
    // The library search after the quit button, in its size.
    g.Command1_7 = sized(g.Command1_6.Left + g.Command1_6.Width, g.Command1_6.Top,
                         g.Command1_6.Width, g.Command1_6.Height);
    // Reading aloud after the library search, in the same size.
    g.Command1_8 = g.Command1_7;
    g.Command1_8.Left = g.Command1_7.Left + g.Command1_7.Width;

    // The viewer inset in the backdrop.
    g.RichTextBox1.Width = g.Image1.Width - 700;
    g.RichTextBox1.Height = g.Image1.Height - 300;
    g.RichTextBox1.Top = g.Image1.Top + 150;
    g.RichTextBox1.Left = g.Image1.Left + 600;

    g.Combo3.Left = g.RichTextBox1.Left;
    g.Combo3.Top = g.Image1.Top + g.Image1.Height + 100;
    g.Combo3.Width = g.RichTextBox1.Width;

    layout.viewer.ViewerHeight = g.RichTextBox1.Height;
    layout.viewer.ViewerWidth = roundToWholeTwips(g.RichTextBox1.Width);

    // The second viewer over the lower half of the first.
    g.RichTextBox2.Left = g.RichTextBox1.Left;
    g.RichTextBox2.Width = g.RichTextBox1.Width;
    g.RichTextBox2.Top = g.RichTextBox1.Top + half(g.RichTextBox1.Height) + 100;
    g.RichTextBox2.Height = static_cast<float>(halve(g.RichTextBox1.Height) - 100);

    g.Label1.Top = g.RichTextBox1.Top + g.RichTextBox1.Height;

    // The left column.
    g.Combo1.Top = 10;
    g.Combo1.Left = 10;
    g.Combo1.Width = g.Command7.Left - 25;
    g.Combo2.Left = g.Combo1.Left;
    g.Combo2.Top = g.Combo1.Top + g.Combo1.Height + 25;
    g.Combo2.Width = g.Combo1.Width;
    g.File1.Left = g.Combo2.Left;
    g.File1.Top = g.Combo2.Top + g.Combo2.Height + 25;
    g.File1.Width = g.Image1.Left - 10;
    g.File1.Height = g.Combo3.Top - 25 - g.File1.Top;

    layout.RichTextBox2FontSize = 12;

    // The About panel centred on the backdrop.
    g.Frame1.Top = g.Image1.Top + half(g.Image1.Height - g.Frame1.Height);
    g.Frame1.Left = g.Image1.Left + half(g.Image1.Width - g.Frame1.Width);

    return layout;
}

QSizeF layoutArea(QSizeF innerTwips, QSizeF screenTwips) {
    return innerTwips.boundedTo(screenTwips);
}

QSizeF minimumInnerSize(const MainWindowGeometry &design, float fileRowTwips,
                        float fileListFrameTwips) {
    // The toolbar and the left column do not depend on the area; the backdrop and
    // everything below it move with its bottom edge, 550 above the area's.
    const MainWindowGeometry g = layoutMainWindow(design, 0, 0).controls;
    const float width = rightEdge(g.Command1_6) + kToolbarRoomTwips;
    const float aboutPanelFits = g.Image1.Top + g.Frame1.Height + 550 + 100;
    // The file list ends 25 above the heading index, which lies 450 above the
    // area's bottom edge (550 less 100).
    const float fileListFits =
        g.File1.Top + kFileListMinimumRows * fileRowTwips + fileListFrameTwips + 25 + 450;
    return {width, std::max(aboutPanelFits, fileListFits)};
}

QRect pixelRectOf(const ControlTwips &control) {
    return twipsRectToPixels(control.Left, control.Top, control.Width, control.Height);
}

} // namespace pluvarin
