#include "main_window/main_window_layout.h"

#include <gtest/gtest.h>

namespace pluvarin {
namespace {

constexpr float kCombo = 360;

MainWindowLayout laidOut(float screenWidth, float screenHeight) {
    return layoutMainWindow(designGeometry(kCombo), screenWidth, screenHeight);
}

TEST(LayoutMainWindow, PlacesEveryControlFromTheScreenSize) {
    // 1280 by 1024 pixels.
    const MainWindowLayout layout = laidOut(19200, 15360);
    const MainWindowGeometry &g = layout.controls;

    EXPECT_EQ(g.Image1, (ControlTwips{1800, 640, 17300, 14170}));

    // The toolbar: 550 right of the backdrop, 25 clear on each side of the search box.
    EXPECT_EQ(g.Command7.Left, 2350);
    EXPECT_EQ(g.Command2.Left, 2965);
    EXPECT_EQ(g.Command1_0.Left, 3580);
    EXPECT_EQ(g.Command1_1.Left, 4195);
    EXPECT_EQ(g.Text1.Left, 4835);
    EXPECT_EQ(g.Command1_5.Left, 7035);
    EXPECT_EQ(g.Command1_3.Left, 7650);
    EXPECT_EQ(g.Command1_4.Left, 8265);
    EXPECT_EQ(g.Command1_6.Left, 8880);
    EXPECT_EQ(g.Command1_7, (ControlTwips{9495, 0, 615, 615}));
    EXPECT_EQ(g.Command1_8, (ControlTwips{10110, 0, 615, 615}));
    for (const ControlTwips &c : {g.Command7, g.Command2, g.Command1_0, g.Command1_1, g.Text1,
                                  g.Command1_5, g.Command1_3, g.Command1_4, g.Command1_6}) {
        EXPECT_EQ(c.Top, 0);
        EXPECT_EQ(c.Height, 615);
    }

    EXPECT_EQ(g.RichTextBox1, (ControlTwips{2400, 790, 16600, 13870}));
    EXPECT_EQ(layout.viewer.ViewerHeight, 13870);
    EXPECT_EQ(layout.viewer.ViewerWidth, 16600);
    EXPECT_EQ(g.RichTextBox2, (ControlTwips{2400, 790 + 6935 + 100, 16600, 6835}));
    EXPECT_EQ(g.Combo3.Left, 2400);
    EXPECT_EQ(g.Combo3.Top, 640 + 14170 + 100);
    EXPECT_EQ(g.Combo3.Width, 16600);
    EXPECT_EQ(g.Label1.Top, 790 + 13870);
    EXPECT_EQ(g.Label1.Left, 2280);

    EXPECT_EQ(g.Combo1, (ControlTwips{10, 10, 2325, kCombo}));
    EXPECT_EQ(g.Combo2, (ControlTwips{10, 10 + kCombo + 25, 2325, kCombo}));
    EXPECT_EQ(g.File1, (ControlTwips{10, 10 + 2 * (kCombo + 25), 1790,
                                     g.Combo3.Top - 25 - (10 + 2 * (kCombo + 25))}));
    // The file list's right edge meets the backdrop's left edge.
    EXPECT_EQ(g.File1.Left + g.File1.Width, g.Image1.Left);

    EXPECT_EQ(g.Frame1, (ControlTwips{1800 + 6002, 640 + 4797, 5295, 4575}));
    EXPECT_EQ(layout.RichTextBox2FontSize, 12);
    // Nothing places the second label.
    EXPECT_EQ(g.Label2_0, designGeometry(kCombo).Label2_0);
}

TEST(LayoutMainWindow, TheBackdropTopAndLeftDoNotDependOnTheScreen) {
    for (const auto &[width, height] :
         {std::pair{9600.0F, 7200.0F}, {28800.0F, 16200.0F}, {12345.5F, 9876.25F}}) {
        const MainWindowGeometry g = laidOut(width, height).controls;
        EXPECT_EQ(g.Image1.Top, 640);
        EXPECT_EQ(g.Image1.Left, 1800);
        EXPECT_EQ(g.Image1.Left + g.Image1.Width, width - 100);
        EXPECT_EQ(g.Image1.Top + g.Image1.Height, height - 550);
        EXPECT_EQ(g.RichTextBox1.Left - g.Image1.Left, 600);
        EXPECT_EQ(g.RichTextBox1.Top - g.Image1.Top, 150);
        EXPECT_EQ(g.Image1.Left + g.Image1.Width - (g.RichTextBox1.Left + g.RichTextBox1.Width),
                  100);
        EXPECT_EQ(g.Image1.Top + g.Image1.Height - (g.RichTextBox1.Top + g.RichTextBox1.Height),
                  150);
    }
}

TEST(LayoutMainWindow, TheSecondViewerTakesTheLowerHalfOfTheFirst) {
    struct Case {
        float screenHeight;
        float top;
        float height;
        bool edgesMeet;
    };
    // Viewer heights 13870 (even), 13871 (odd), 13870.5 and 13871.5 (rounded to even first).
    for (const Case c :
         {Case{15360, 790 + 6935 + 100, 6835, true}, Case{15361, 790 + 6935 + 100, 6835, false},
          Case{15360.5F, 790 + 6935 + 100, 6835, false},
          Case{15361.5F, 790 + 6936 + 100, 6836, false}}) {
        const MainWindowGeometry g = laidOut(19200, c.screenHeight).controls;
        EXPECT_EQ(g.RichTextBox2.Top, c.top) << c.screenHeight;
        EXPECT_EQ(g.RichTextBox2.Height, c.height) << c.screenHeight;
        EXPECT_EQ(g.RichTextBox2.Top + g.RichTextBox2.Height ==
                      g.RichTextBox1.Top + g.RichTextBox1.Height,
                  c.edgesMeet)
            << c.screenHeight;
    }
}

TEST(LayoutMainWindow, AnOddLeftoverPutsTheAboutPanelOneTwipNearerTheTopLeft) {
    // Backdrop 17301 wide: leftover 12006 -> 6003; 17302 wide: 12007 -> 6003.
    EXPECT_EQ(laidOut(19201, 15360).controls.Frame1.Left, 1800 + 6003);
    EXPECT_EQ(laidOut(19202, 15360).controls.Frame1.Left, 1800 + 6003);
    // Backdrop 14171 high: leftover 9596 -> 4798; 14172 high: 9597 -> 4798.
    EXPECT_EQ(laidOut(19200, 15361).controls.Frame1.Top, 640 + 4798);
    EXPECT_EQ(laidOut(19200, 15362).controls.Frame1.Top, 640 + 4798);
    // A half twip is rounded to even before halving: 12005.5 -> 12006 -> 6003.
    EXPECT_EQ(laidOut(19200.5F, 15360).controls.Frame1.Left, 1800 + 6002 + 1);
}

TEST(LayoutMainWindow, RecordsTheViewerWidthRoundedHalfToEvenWhateverTheScreen) {
    struct Case {
        float screenWidth;
        qint32 viewerWidth;
    };
    // The viewer is the screen less 2600 twips; a screen 2560 pixels wide gives it
    // more than 32767 twips, and the record holds all of them.
    for (const Case c :
         {Case{19200, 16600}, Case{19200.5F, 16600}, Case{19201.5F, 16602}, Case{19201.25F, 16601},
          Case{35367, 32767}, Case{35368, 32768}, Case{38400, 35800}, Case{60000, 57400}}) {
        const MainWindowLayout layout = laidOut(c.screenWidth, 15360);
        EXPECT_EQ(layout.viewer.ViewerWidth, c.viewerWidth) << c.screenWidth;
        EXPECT_EQ(layout.controls.RichTextBox1.Width, c.screenWidth - 2600) << c.screenWidth;
    }
}

TEST(LayoutArea, IsTheWindowsInnerSizeNoLargerThanTheScreen) {
    struct Case {
        const char *name;
        QSizeF inner;
        QSizeF area;
    };
    const QSizeF screen(20490, 11520); // 1366 by 768 pixels
    const Case cases[] = {
        // Shown maximized with no window manager: the window is larger than the screen.
        {"larger than the screen", {20490 + 195, 11520 + 195}, screen},
        {"as large as the screen", screen, screen},
        // A window manager takes a title bar of 22 pixels and a panel of 30.
        {"maximized under a window manager", {20490, 11520 - 52 * 15}, {20490, 11520 - 52 * 15}},
        {"not maximized", {15000, 9300}, {15000, 9300}},
        {"wider than the screen, less high", {25000, 9000}, {20490, 9000}},
        {"odd", {12345, 7777}, {12345, 7777}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(layoutArea(c.inner, screen), c.area) << c.name;
}

TEST(LayoutMainWindow, InAnyAreaEveryControlLiesInsideIt) {
    const QSizeF least = minimumInnerSize(designGeometry(kCombo), 300, 30);
    for (const QSizeF area : {least, QSizeF(15000, 9300), QSizeF(20490, 10740),
                              QSizeF(28800, 15750), QSizeF(12346.5, 8001)}) {
        const MainWindowGeometry g = laidOut(float(area.width()), float(area.height())).controls;
        const auto inside = [&](const ControlTwips &c) {
            return c.Left >= 0 && c.Top >= 0 && c.Left + c.Width <= area.width() &&
                   c.Top + c.Height <= area.height() && c.Width > 0 && c.Height > 0;
        };
        for (const ControlTwips &c : {g.Image1, g.Command1_6, g.Combo1, g.Combo2, g.Combo3, g.File1,
                                      g.RichTextBox1, g.RichTextBox2, g.Frame1})
            EXPECT_TRUE(inside(c)) << area.width() << " x " << area.height() << ": " << c.Left
                                   << ", " << c.Top << ", " << c.Width << ", " << c.Height;
        // The viewer's edges follow the area: 700 in from its right, 700 up from its bottom.
        EXPECT_EQ(g.RichTextBox1.Left + g.RichTextBox1.Width, area.width() - 200);
        EXPECT_EQ(g.RichTextBox1.Top + g.RichTextBox1.Height, area.height() - 700);
        EXPECT_EQ(g.Combo3.Top, area.height() - 450);
        EXPECT_EQ(g.File1.Top + g.File1.Height, g.Combo3.Top - 25);
    }
}

TEST(MinimumInnerSize, KeepsTheToolbarWithRoomForTwoMoreButtonsAndFiveFileRows) {
    const MainWindowGeometry design = designGeometry(kCombo);
    // The last button ends at 9495; two more 615-twip buttons and 100 to spare.
    // The About panel (4575 high) fits the backdrop from 640 with 100 to spare
    // above the 550 at the bottom; five rows of 300 need less.
    EXPECT_EQ(minimumInnerSize(design, 300, 30), QSizeF(9495 + 1230 + 100, 640 + 4575 + 650));
    // Rows of 1000 twips: the file list from 780, five rows and its frame, then
    // 25 to the heading index, which is 450 above the bottom.
    EXPECT_EQ(minimumInnerSize(design, 1000, 30), QSizeF(10825, 780 + 5000 + 30 + 25 + 450));

    const QSizeF least = minimumInnerSize(design, 300, 30);
    const MainWindowGeometry g = laidOut(float(least.width()), float(least.height())).controls;
    EXPECT_GE(g.File1.Height, 5 * 300 + 30);
    EXPECT_LE(g.Command1_6.Left + g.Command1_6.Width + 2 * 615, g.Image1.Left + g.Image1.Width);
    EXPECT_GE(g.Frame1.Top, g.Image1.Top);
    EXPECT_LE(g.Frame1.Top + g.Frame1.Height, g.Image1.Top + g.Image1.Height);
}

TEST(LayoutMainWindow, UsesTheComboHeightItIsGiven) {
    const MainWindowGeometry g = layoutMainWindow(designGeometry(315), 19200, 15360).controls;
    EXPECT_EQ(g.Combo2.Top, 10 + 315 + 25);
    EXPECT_EQ(g.File1.Top, 10 + 2 * (315 + 25));
}

TEST(WindowGeometry, CentresThenGrowsTwoHundredTwipsPastTheScreen) {
    struct Case {
        WindowTwips window;
        float left;
        float top;
    };
    for (const Case c : {Case{{0, 0, 19300, 15360}, -50, 0}, Case{{0, 0, 19207, 15367}, -3, -3},
                         Case{{500, 500, 10410, 7215}, 4395, 4072},
                         Case{{0, 0, 19200 - 575, 15360 - 574.5F}, 287, 287},
                         Case{{0, 0, 19200 - 575.5F, 15360}, 288, 0}}) {
        const WindowTwips placed = centreThenEnlarge(c.window, 19200, 15360);
        EXPECT_EQ(placed, (WindowTwips{c.left, c.top, 19400, 15560}))
            << c.window.Width << " x " << c.window.Height;
    }
}

TEST(PixelRect, ControlsThatMeetInTwipsMeetInPixels) {
    struct Case {
        float left;
        float width;
        int pixelLeft;
        int pixelWidth;
    };
    // 12 twips is 0.8 pixel and 24 twips 1.6: the edges 1 and 2.4 round to 1 and 2.
    const Case cases[] = {{12, 24, 1, 1},     {36, 30, 2, 2},           {0, 615, 0, 41},
                          {10, 2325, 1, 155}, {1800, 17300, 120, 1153}, {7.5F, 15, 0, 2}};
    for (const Case &c : cases) {
        const QRect rect = pixelRectOf({c.left, c.left, c.width, c.width});
        EXPECT_EQ(rect, QRect(c.pixelLeft, c.pixelLeft, c.pixelWidth, c.pixelWidth))
            << c.left << " + " << c.width;
    }
    // Neighbours, as the toolbar and the left column chain them: no gap, no overlap.
    // Each second control starts where the first ends, across and down.
    const std::pair<ControlTwips, ControlTwips> neighbours[] = {
        {{12, 12, 24, 24}, {36, 36, 30, 30}},
        {{10, 10, 1790, 400}, {1800, 410, 17300, 14170}},
        {{4835, 0, 2175, 615}, {7010, 615, 615, 615}},
    };
    for (const auto &[first, second] : neighbours) {
        EXPECT_EQ(pixelRectOf(first).right() + 1, pixelRectOf(second).left()) << first.Left;
        EXPECT_EQ(pixelRectOf(first).bottom() + 1, pixelRectOf(second).top()) << first.Top;
    }
}

} // namespace
} // namespace pluvarin
