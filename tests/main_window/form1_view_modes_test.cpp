/*
 * Checks the view mode button Command2, which cycles from mode 0 (one viewer) to 1 (two viewers
 * stacked) to 2 (side by side) and back to 0. Geometry is compared in twips through ControlTwips.
 * The second viewer's content is checked to change only on entry into the stacked mode.
 */
#include "main_window/view_modes.h"
#include "reading_tools_fixture.h"

#include <QFile>

namespace pluvarin::testing {
namespace {

using ViewModes = ReadingTools;

// Reads a viewer's position and size in twips, so whole rectangles can be compared with one
// EXPECT_EQ.
ControlTwips twipsOf(const RichTextViewer *viewer) {
    return {viewer->Left(), viewer->Top(), viewer->Width(), viewer->Height()};
}

// Each viewer gets half the area less 100 twips, and the second starts 100 past the half, leaving
// a 200-twip gap. Stacked, both heights are 6835 and the second sits at top 7825. Side by side,
// both widths are 8200 and the second sits at left 10800.
TEST_F(ViewModes, ThreePressesStackThenPlaceSideBySideThenReturnToOneViewer) {
    startWith({{"a.txt", "Nota"}});
    const Form1::State &state = form().state();
    const ControlTwips full = twipsOf(viewer);
    const ControlTwips secondAtStart = twipsOf(second);
    ASSERT_EQ(full.Height, state.ViewerHeight);
    ASSERT_EQ(full.Width, state.ViewerWidth);
    ASSERT_EQ(full, (ControlTwips{2400, 790, 16600, 13870}));

    // Half of 13870 and of 16600.
    const float half = 6935;
    const float halfWidth = 8300;
    struct Expected {
        quint8 mode;
        ControlTwips first;
        ControlTwips second;
        bool secondVisible;
    };
    const Expected presses[] = {
        {1,
         {full.Left, full.Top, full.Width, half - 100},
         {full.Left, full.Top + half + 100, full.Width, half - 100},
         true},
        {2,
         {full.Left, full.Top, halfWidth - 100, full.Height},
         {full.Left + halfWidth + 100, full.Top, halfWidth - 100, full.Height},
         true},
        // The hidden second viewer keeps the place it had.
        {0, full, {full.Left + halfWidth + 100, full.Top, halfWidth - 100, full.Height}, false},
    };
    // The second viewer's start place differs from its side-by-side place, so the last row shows
    // that the hidden viewer keeps the place from mode 2.
    ASSERT_NE(secondAtStart, presses[2].second);
    for (const Expected &e : presses) {
        press("Command2");
        EXPECT_EQ(state.ViewMode, e.mode);
        EXPECT_EQ(twipsOf(viewer), e.first) << int(e.mode);
        EXPECT_EQ(twipsOf(second), e.second) << int(e.mode);
        EXPECT_EQ(form().controlGeometry().RichTextBox1, e.first) << int(e.mode);
        EXPECT_EQ(second->isVisible(), e.secondVisible) << int(e.mode);
        // The widgets stand where their twips say.
        EXPECT_EQ(viewer->geometry(), pixelRectOf(e.first)) << int(e.mode);
    }
}

TEST_F(ViewModes, BeforeAnyNoteTheSecondViewerIsShownEmpty) {
    startWith({{"a.txt", "Nota"}});
    press("Command2");
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->PlainText().isEmpty());
}

// The first press enters stacked mode and loads a.txt, and b.txt then changes only the upper
// viewer. The presses to side by side and to one viewer leave the second as it was, and the third
// press, entering stacked mode again, loads b.txt.
TEST_F(ViewModes, OnlyEnteringTheStackedModeLoadsTheNoteOnShowIntoTheSecondViewer) {
    startWith({{"a.txt", "Primera nota"}, {"b.txt", "Segunda nota"}});
    open(u"a.txt"_qs);
    press("Command2");
    EXPECT_EQ(second->PlainText(), "Primera nota");

    // Another note changes the upper viewer alone, also when side by side.
    open(u"b.txt"_qs);
    EXPECT_EQ(viewer->PlainText(), "Segunda nota");
    EXPECT_EQ(second->PlainText(), "Primera nota");
    press("Command2");
    EXPECT_EQ(second->PlainText(), "Primera nota");
    press("Command2");
    EXPECT_EQ(second->PlainText(), "Primera nota");
    press("Command2");
    EXPECT_EQ(second->PlainText(), "Segunda nota");
}

// The plain note goes to the second viewer at the size of that moment, 16 after two presses from
// 12, in black and with the caret at 0. The RTF note shows there at 20 points in red, although the
// upper viewer is at 18.
TEST_F(ViewModes, APlainNoteTakesTheTypeSizeOfThatMomentAndAnRtfNoteItsOwnFormats) {
    startWith({{"a.txt", "Texto llano"}, {"r.rtf", kRedRtf}});
    open(u"a.txt"_qs);
    press("Command7");
    press("Command7");
    press("Command2");
    EXPECT_EQ(sizeAt(second, 2), 16.0);
    EXPECT_EQ(formatAt(second, 2).foreground().color(), QColor(Qt::black));
    EXPECT_EQ(second->SelectionStart(), 0);
    EXPECT_EQ(second->SelectionLength(), 0);

    open(u"r.rtf"_qs);
    press("Command7");
    ASSERT_EQ(sizeAt(viewer, 2), 18.0);
    press("Command2");
    press("Command2");
    press("Command2");
    EXPECT_EQ(second->PlainText(), "Rojo grande");
    EXPECT_EQ(sizeAt(second, 2), 20.0);
    EXPECT_EQ(formatAt(second, 2).foreground().color(), QColor(Qt::red));
}

// Each removed note is the one on show when the cycle re-enters stacked mode. The second viewer
// must still appear, at the stacked height of 6935 less 100, holding the note it had.
TEST_F(ViewModes, ANoteRemovedSinceItWasLoadedLeavesTheSecondViewerAsItWas) {
    startWith({{"a.txt", "Primera nota"}, {"b.txt", "Segunda nota"}, {"r.rtf", kRedRtf}});
    open(u"a.txt"_qs);
    press("Command2");
    for (const char *removed : {"b.txt", "r.rtf"}) {
        open(QLatin1String(removed));
        ASSERT_TRUE(QFile::remove(tree.path(QLatin1String(kTopic) + QLatin1String(removed))));
        press("Command2");
        press("Command2");
        press("Command2");
        EXPECT_TRUE(second->isVisible()) << removed;
        EXPECT_EQ(twipsOf(second).Height, 6935 - 100);
        EXPECT_EQ(second->PlainText(), "Primera nota") << removed;
    }
}

} // namespace
} // namespace pluvarin::testing
