#include "main_window/view_modes.h"

#include <gtest/gtest.h>

namespace pluvarin {
namespace {

TEST(ViewModes, StepThroughTheThreeModesAndBack) {
    EXPECT_EQ(nextViewMode(kSingleView), kStackedView);
    EXPECT_EQ(nextViewMode(kStackedView), kSideBySideView);
    EXPECT_EQ(nextViewMode(kSideBySideView), kSingleView);
}

TEST(ViewModes, PlaceTheViewersInTwips) {
    struct Case {
        const char *name;
        quint8 mode;
        float viewerHeight;
        qint32 viewerWidth;
        ControlTwips first;
        ControlTwips second;
        std::optional<bool> secondVisible;
        bool reload;
    };
    // The first viewer at left 2400, top 790; the second where the layout left it.
    const ControlTwips second{2400, 7825, 16600, 6835};
    const Case cases[] = {
        // Stacked: the half height rounds half to even, then is halved.
        {"stacked, even height",
         kStackedView,
         13870,
         16600,
         {2400, 790, 16600, 6835},
         ControlTwips{2400, 790 + 6935 + 100, 16600, 6835},
         true,
         true},
        {"stacked, 601",
         kStackedView,
         601,
         901,
         {2400, 790, 901, 200},
         ControlTwips{2400, 790 + 400, 901, 200},
         true,
         true},
        {"stacked, 600.5",
         kStackedView,
         600.5F,
         901,
         {2400, 790, 901, 200},
         ControlTwips{2400, 790 + 400, 901, 200},
         true,
         true},
        {"stacked, 601.5",
         kStackedView,
         601.5F,
         901,
         {2400, 790, 901, 201},
         ControlTwips{2400, 790 + 401, 901, 201},
         true,
         true},
        // Side by side: the half width drops the remainder.
        {"side by side, 901",
         kSideBySideView,
         601,
         901,
         {2400, 790, 350, 601},
         ControlTwips{2400 + 550, 790, 350, 601},
         std::nullopt,
         false},
        {"side by side, even width",
         kSideBySideView,
         13870,
         16600,
         {2400, 790, 8200, 13870},
         ControlTwips{2400 + 8400, 790, 8200, 13870},
         std::nullopt,
         false},
        // Single: the first viewer at full size, the second left where it was.
        {"single", kSingleView, 601.5F, 901, {2400, 790, 901, 601.5F}, second, false, false},
        // A screen 2560 pixels wide: the full width is wider than 32767 twips.
        {"single, 2560 pixels",
         kSingleView,
         13870,
         35800,
         {2400, 790, 35800, 13870},
         second,
         false,
         false},
        {"side by side, 2560 pixels",
         kSideBySideView,
         13870,
         35800,
         {2400, 790, 17800, 13870},
         ControlTwips{2400 + 18000, 790, 17800, 13870},
         std::nullopt,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The viewers start somewhere else, to show that each property is set.
        const ViewModePlacement placement =
            viewModePlacement(c.mode, c.viewerHeight, c.viewerWidth, {2400, 790, 123, 456}, second);
        EXPECT_EQ(placement.RichTextBox1, c.first);
        EXPECT_EQ(placement.RichTextBox2, c.second);
        EXPECT_EQ(placement.secondViewerVisible, c.secondVisible);
        EXPECT_EQ(placement.reloadSecondViewer, c.reload);
    }
}

TEST(ViewModes, StackedViewersShareTheFullHeightLessTheGap) {
    // With an even height the lower viewer ends where the full-size viewer ended.
    const ViewModePlacement stacked =
        viewModePlacement(kStackedView, 6000, 9000, {100, 300, 9000, 6000}, {});
    EXPECT_EQ(stacked.RichTextBox2.Top + stacked.RichTextBox2.Height, 300 + 6000);
    EXPECT_EQ(stacked.RichTextBox2.Top - (stacked.RichTextBox1.Top + stacked.RichTextBox1.Height),
              200);
}

TEST(TypeSize, CyclesFromTwelveUpToThirtyThenTenAndBackInElevenSteps) {
    std::vector<qint16> sizes;
    qint16 size = 12;
    for (int press = 0; press < 11; ++press) {
        size = nextTypeSize(size);
        sizes.push_back(size);
    }
    EXPECT_EQ(sizes, (std::vector<qint16>{14, 16, 18, 20, 22, 24, 26, 28, 30, 10, 12}));
}

} // namespace
} // namespace pluvarin
