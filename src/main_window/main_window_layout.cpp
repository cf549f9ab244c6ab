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

} // namespace

MainWindowGeometry designGeometry(float comboHeightTwips) {
    MainWindowGeometry g;
    for (ControlTwips *button : {&g.Command7, &g.Command2, &g.Command1_0, &g.Command1_1,
                                 &g.Command1_5, &g.Command1_3, &g.Command1_4, &g.Command1_6})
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

MainWindowLayout layoutMainWindow(const MainWindowGeometry &design, float screenWidth,
                                  float screenHeight) {
    MainWindowLayout layout{design, {}, 12};
    MainWindowGeometry &g = layout.controls;

    g.Image1.Top = g.Command1_0.Top + g.Command1_0.Height + 25;
    g.Image1.Left = 1800;
    g.Image1.Width = screenWidth - g.Image1.Left - 100;
    g.Image1.Height = screenHeight - g.Image1.Top - 550;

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
    // Reading aloud: two button widths right of the last button, the same size.
    g.Command1_8 = g.Command1_6;
    g.Command1_8.Left = g.Command1_6.Left + 2 * g.Command1_6.Width;

    // The viewer inset in the backdrop.
    g.RichTextBox1.Width = g.Image1.Width - 700;
    g.RichTextBox1.Height = g.Image1.Height - 300;
    g.RichTextBox1.Top = g.Image1.Top + 150;
    g.RichTextBox1.Left = g.Image1.Left + 600;

    g.Combo3.Left = g.RichTextBox1.Left;
    g.Combo3.Top = g.Image1.Top + g.Image1.Height + 100;
    g.Combo3.Width = g.RichTextBox1.Width;

    layout.viewer.ViewerHeight = g.RichTextBox1.Height;
    layout.viewer.ViewerWidth = roundToInt16(g.RichTextBox1.Width);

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

QRect pixelRectOf(const ControlTwips &control) {
    return twipsRectToPixels(control.Left, control.Top, control.Width, control.Height);
}

} // namespace pluvarin
