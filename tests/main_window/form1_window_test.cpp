#include "reading_tools_fixture.h"

#include <QResizeEvent>

namespace pluvarin::testing {
namespace {

using WindowSize = ReadingTools;

// Every visible control of the window lies wholly inside it.
void expectEveryControlInside(const Form1 &form) {
    for (const char *name :
         {"Image1", "Command7", "Command2", "Command1(0)", "Command1(1)", "Text1", "Command1(5)",
          "Command1(3)", "Command1(4)", "Command1(6)", "Combo1", "Combo2", "Combo3", "File1",
          "RichTextBox1", "RichTextBox2", "Frame1"}) {
        const auto *control = form.findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(form.rect().contains(control->geometry()))
            << name << " at " << control->geometry().x() << "," << control->geometry().y() << " "
            << control->width() << "x" << control->height() << " in " << form.width() << "x"
            << form.height();
    }
}

TEST_F(WindowSize, TheLayoutFollowsTheWindowKeepingTheModeAndThePlace) {
    QByteArray note;
    for (int line = 1; line <= 400; ++line)
        note += "Línea " + QByteArray::number(line) + " del resumen\n";
    startWith({{"a.txt", note}});
    open(u"a.txt"_qs);
    press("Command1(0)"); // no headings: the index stays hidden
    combo3->show();
    press("Command2"); // stacked
    settle();
    QTextEdit *edit = editOf(viewer);
    edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum() / 2);
    const int top = edit->cursorForPosition(QPoint(1, 1)).blockNumber();
    ASSERT_GT(top, 100);

    // Not maximized, 1000 by 650 pixels: the area is 15000 by 9750 twips.
    form().resize(1000, 650);
    settle();
    const Form1::State &state = form().state();
    EXPECT_EQ(state.ViewerWidth, 15000 - 2600);
    EXPECT_EQ(state.ViewerHeight, 9750 - 1490);
    EXPECT_EQ(state.ViewMode, 1);
    // Stacked at the new size: each viewer half the height less 100.
    EXPECT_EQ(viewer->Height(), 4130 - 100);
    EXPECT_EQ(second->Top(), 790 + 4130 + 100);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(combo3->geometry().top(), (9750 - 450) / 15);
    expectEveryControlInside(form());
    EXPECT_EQ(edit->cursorForPosition(QPoint(1, 1)).blockNumber(), top);

    // Smaller than usable: the window stops at its minimum size, every control inside.
    form().resize(200, 150);
    settle();
    EXPECT_EQ(form().size(), form().minimumSize());
    EXPECT_LE(form().minimumSize().width(), 800);
    expectEveryControlInside(form());

    // Larger than the screen again: the layout is the screen's, as at start-up.
    form().resize(1293, 1037);
    settle();
    EXPECT_EQ(state.ViewerWidth, 16600);
    EXPECT_EQ(state.ViewerHeight, 13870.0F);
    EXPECT_EQ(child<QWidget>("Image1")->geometry(), QRect(120, 43, 1153, 944));
    EXPECT_EQ(edit->cursorForPosition(QPoint(1, 1)).blockNumber(), top);
}

} // namespace
} // namespace pluvarin::testing
