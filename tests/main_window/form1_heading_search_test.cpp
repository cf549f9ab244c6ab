/*
 * Tests the main window's reading tools over one note: the heading index built by the Command1(0)
 * button into Combo3, and the search box text1 with find next (Command1(5), Enter, F3) and
 * Shift+F3. The tests also check where the viewer places what these select. Each test starts the
 * window over its notes with startWith and opens one. It then drives the window through keys and
 * buttons, and checks the viewer's selection, the index entries and the SearchStart field of the
 * window's state. Positions are counted in the viewer's plain text, where each line ending takes
 * two characters.
 */
#include "reading_tools_fixture.h"

#include <functional>

namespace pluvarin::testing {
namespace {

using HeadingIndex = ReadingTools;

// The expected lists show how headings are found: "1.- ", then "2.- " and so on, wherever each
// stands in the note, each entry running to the end of its line. The list stops at the first
// number not found, so hueco.txt leaves out "4.- Cuatro" because it has no "3.- ".
TEST_F(HeadingIndex, TheIndexButtonListsTheHeadingsOfTheNoteOnShow) {
    struct Case {
        const char *name;
        QByteArray note;
        QStringList entries;
    };
    // In sub.txt the first "2.- " stands inside "1.2.- Detalle", so that entry reads "2.- Detalle"
    // and "2.- Dos" is never reached. "Ver 1.- Uno" gives "1.- Uno" because a heading need not
    // begin its line.
    const Case cases[] = {
        {"sin.txt", "Sin apartados\nNada que indexar", {}},
        {"inicio.txt", "1.- Origen\ntexto\n2.- Desarrollo\nmás", {"1.- Origen", "2.- Desarrollo"}},
        {"hueco.txt", "Tema\n1.- Uno\n2.- Dos\n4.- Cuatro\n", {"1.- Uno", "2.- Dos"}},
        {"sub.txt", "Tema\nVer 1.- Uno\n1.2.- Detalle\n2.- Dos\n", {"1.- Uno", "2.- Detalle"}},
    };
    QList<std::pair<QString, QByteArray>> notes;
    for (const Case &c : cases)
        notes.append({QLatin1String(c.name), c.note});
    // One startWith call builds the tree and starts the window once for all cases; each case then
    // opens only its own note.
    startWith(notes);
    for (const Case &c : cases) {
        open(QLatin1String(c.name));
        press("Command1(0)");
        EXPECT_EQ(itemsOf(combo3), c.entries) << c.name;
        // value(0) gives an empty string when there are no entries, so a note without headings
        // must leave the chooser with no text.
        EXPECT_EQ(combo3->currentText(), c.entries.value(0)) << c.name;
        EXPECT_EQ(combo3->isVisible(), !c.entries.isEmpty()) << c.name;
    }
}

TEST_F(HeadingIndex, ASecondBuildDoesNotDoubleTheListAndANewNoteHidesIt) {
    startWith({{"a.txt", "Tema\n1.- Uno\n2.- Dos\n"}, {"b.txt", "1.- Otra\n"}});
    open(u"a.txt"_qs);
    // The caret is put at 3 before the index is built, so the checks below can show that building
    // does not move it.
    viewer->SetSelectionStart(3);
    press("Command1(0)");
    // A second press must rebuild the list, not append to it: two entries, not four.
    press("Command1(0)");
    EXPECT_EQ(itemsOf(combo3), (QStringList{"1.- Uno", "2.- Dos"}));
    // Building the index leaves the reader's place in the note alone.
    EXPECT_EQ(viewer->SelectionStart(), 3);
    EXPECT_EQ(viewer->SelectionLength(), 0);

    // Opening another note empties and hides the index, even though b.txt has a heading of its
    // own.
    open(u"b.txt"_qs);
    EXPECT_EQ(combo3->count(), 0);
    EXPECT_FALSE(combo3->isVisible());
}

TEST_F(HeadingIndex, ChoosingAnEntrySelectsItsHeadingLineAndShowsIt) {
    QByteArray note = "1.- Primero\n";
    // The 300 filler lines push the second heading below the first screen, so choosing it must
    // scroll.
    for (int line = 0; line < 300; ++line)
        note += "Texto de relleno del apartado.\n";
    note += "2.- Segundo apartado\nFin\n";
    startWith({{"largo.txt", note}});
    open(u"largo.txt"_qs);
    press("Command1(0)");
    // settle lets the layout finish, so the scroll bar reads its real value.
    settle();
    QScrollBar *scroll = editOf(viewer)->verticalScrollBar();
    ASSERT_EQ(scroll->value(), 0);

    // One Down press from entry 0 chooses the second heading.
    chooseWithKeyboard(combo3, 1);
    settle();
    EXPECT_EQ(viewer->SelectedText(), "2.- Segundo apartado");
    // Worked: 301 line feeds stand before "2.-" (one after "1.- Primero" and 300 in the filler).
    // Each shows as two characters in the viewer, so the selection starts at the index in the
    // decoded note plus 301.
    EXPECT_EQ(viewer->SelectionStart(), QString::fromUtf8(note).indexOf(u"2.-"_qs) + 301);
    EXPECT_GT(scroll->value(), 0);

    // The first heading stands at position 0 and is found there.
    chooseWithKeyboard(combo3, 0);
    EXPECT_EQ(viewer->SelectionStart(), 0);
    EXPECT_EQ(viewer->SelectedText(), "1.- Primero");
}

using SearchBox = ReadingTools;

// Worked through the note: "fot" first matches "Fotosíntesis" at 0, and "fotosintesis" covers all
// 12 of its letters. Nine of the ten backspaces bring back "fot", which selects 0 to 3, and the
// tenth leaves "fo". "planta" begins at 36.
TEST_F(SearchBox, SearchesFromTheThirdCharacterAndShowsWhenNothingIsFound) {
    startWith({{"a.txt", "Fotosíntesis: la fotosíntesis de la planta"}});
    open(u"a.txt"_qs);
    // The box's usual background; a different one marks a search that found nothing.
    const QColor usual = text1->palette().color(QPalette::Base);
    struct Step {
        const char *keys; // typed at the end of the box; '\b' deletes one character
        qint32 start;
        qint32 length;
        bool notFound;
    };
    const Step steps[] = {
        {"f", 0, 0, false},
        {"o", 0, 0, false},
        // A match at position 0 counts; accents and letter case are ignored.
        {"t", 0, 3, false},
        {"osintesis", 0, 12, false},
        // Not in the note: the selection stays exactly as it was.
        {"x", 0, 12, true},
        {"\b", 0, 12, false},
        // Deleting down to two characters keeps the last selection.
        {"\b\b\b\b\b\b\b\b\b\b", 0, 3, false},
        {"\b\b", 0, 3, false},
        {"pla", 36, 3, false},
        {"z", 36, 3, true},
        // Two characters or fewer: no search, and the usual colour again.
        {"\b\b", 36, 3, false},
    };
    text1->setFocus();
    for (const Step &step : steps) {
        // Sends the step's keys one at a time, turning '\b' into Backspace, so each intermediate
        // text gets its own chance to search.
        for (const char *key = step.keys; *key != '\0'; ++key) {
            if (*key == '\b')
                QTest::keyClick(text1, Qt::Key_Backspace);
            else
                QTest::keyClicks(text1, QString(QLatin1Char(*key)));
        }
        const std::string at = text1->text().toStdString();
        EXPECT_EQ(viewer->SelectionStart(), step.start) << at;
        EXPECT_EQ(viewer->SelectionLength(), step.length) << at;
        // The background differs only on the steps whose text is not found. The next step restores
        // it, whether it finds a match again or drops to two characters.
        EXPECT_EQ(text1->palette().color(QPalette::Base) != usual, step.notFound) << at;
        // Typing never moves SearchStart; only find next does.
        EXPECT_EQ(form().state().SearchStart, 0) << at;
    }
}

// Worked: find next sets SearchStart to the match start plus two, 10 + 2 = 12. The overlapping
// "aaa" at 11 is therefore skipped and 18 is found. The second press sets 18 + 2 = 20, and nothing
// is found from there.
TEST_F(SearchBox, FindNextMovesTwoPastTheMatchAndKeepsTheLastMatch) {
    // "aaa" stands at 10 and 11 (overlapping) and at 18.
    startWith({{"a.txt", "0123456789aaaa1234aaa6789"}});
    open(u"a.txt"_qs);
    QTest::keyClicks(text1, u"aaa"_qs);
    ASSERT_EQ(viewer->SelectionStart(), 10);

    press("Command1(5)");
    EXPECT_EQ(form().state().SearchStart, 12);
    EXPECT_EQ(viewer->SelectionStart(), 18);
    EXPECT_EQ(viewer->SelectedText(), "aaa");

    // No later match: the current one stays selected.
    press("Command1(5)");
    EXPECT_EQ(form().state().SearchStart, 20);
    EXPECT_EQ(viewer->SelectionStart(), 18);
    EXPECT_EQ(viewer->SelectionLength(), 3);
}

// After find next, SearchStart is 0 + 2 = 2. The next change searches from there, finds "aaab" at
// 4 rather than at 9, and then puts SearchStart back to 0.
TEST_F(SearchBox, TheChangeAfterFindNextSearchesFromWhereFindNextBegan) {
    startWith({{"a.txt", "aaa-aaab-aaab"}});
    open(u"a.txt"_qs);
    QTest::keyClicks(text1, u"aaa"_qs);
    ASSERT_EQ(viewer->SelectionStart(), 0);
    press("Command1(5)");
    ASSERT_EQ(viewer->SelectionStart(), 4);
    // From 2, where find next began, not from 6, past the match it moved to.
    QTest::keyClicks(text1, u"b"_qs);
    EXPECT_EQ(viewer->SelectionStart(), 4);
    EXPECT_EQ(viewer->SelectionLength(), 4);
    EXPECT_EQ(form().state().SearchStart, 0);
    QTest::keyClick(text1, Qt::Key_Backspace);
    // The backspace's "aaa" is searched from 0 again, so the first match returns.
    EXPECT_EQ(viewer->SelectionStart(), 0);
    EXPECT_EQ(viewer->SelectionLength(), 3);
}

// "uno" stands at 0, 8 and 16; Return and F3 each act as find next.
TEST_F(SearchBox, EnterF3AndControlFWorkLikeTheButtons) {
    startWith({{"a.txt", "uno dos uno dos uno"}});
    open(u"a.txt"_qs);
    // Focus starts on the file list, so Ctrl+F sent to the window shows that it moves focus into
    // the box.
    child<QWidget>("File1")->setFocus();
    QTest::keyClick(&form(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), text1);
    QTest::keyClicks(text1, u"uno"_qs);
    EXPECT_EQ(viewer->SelectionStart(), 0);
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(viewer->SelectionStart(), 8);
    QTest::keyClick(text1, Qt::Key_F3);
    EXPECT_EQ(viewer->SelectionStart(), 16);
    EXPECT_EQ(viewer->SelectedText(), "uno");
}

TEST_F(SearchBox, FindNextWithAnEmptyBoxChangesNothing) {
    startWith({{"a.txt", "uno dos"}});
    open(u"a.txt"_qs);
    // A selection set by hand must survive find next while the box is empty.
    viewer->SetSelectionStart(4);
    viewer->SetSelectionLength(3);
    press("Command1(5)");
    EXPECT_EQ(viewer->SelectionStart(), 4);
    EXPECT_EQ(viewer->SelectionLength(), 3);
}

using WhereTheEyeIs = ReadingTools;

// Where the selection's first line stands in the viewer, as a share of its height.
double shareOfHeight(const RichTextViewer *viewer) {
    // Divides the top of the cursor rectangle at the selection start by the viewport height: 0 at
    // the top edge, 1 at the bottom.
    QTextEdit *edit = viewer->findChild<QTextEdit *>();
    QTextCursor start = edit->textCursor();
    start.setPosition(start.selectionStart());
    return double(edit->cursorRect(start).top()) / edit->viewport()->height();
}

TEST_F(WhereTheEyeIs, AMatchOrAHeadingLandsInTheUpperThirdAndShiftF3GoesBack) {
    QByteArray note = "1.- Primero\n";
    for (int line = 0; line < 400; ++line)
        note += (line % 100 == 50 ? "Aquí está la mitocondria.\n" : "Texto de relleno.\n");
    note += "2.- Segundo apartado\nFin\n";
    for (int line = 0; line < 60; ++line)
        note += "Más texto.\n";
    startWith({{"largo.txt", note}});
    open(u"largo.txt"_qs);
    settle();
    // Match positions are taken from the viewer's own text, so they count its two-character line
    // endings.
    const QString plain = viewer->PlainText();
    QList<qint32> matches;
    for (qsizetype at = plain.indexOf(u"mitocondria"_qs); at >= 0;
         at = plain.indexOf(u"mitocondria"_qs, at + 1))
        matches.append(qint32(at));
    ASSERT_EQ(matches.size(), 4);

    struct Step {
        const char *what;
        std::function<void()> act;
        qint32 selectionStart;
    };
    const Step steps[] = {
        {"typed", [&] { QTest::keyClicks(text1, u"mitocondria"_qs); }, matches[0]},
        {"F3", [&] { QTest::keyClick(text1, Qt::Key_F3); }, matches[1]},
        {"F3 again", [&] { QTest::keyClick(text1, Qt::Key_F3); }, matches[2]},
        {"Shift+F3", [&] { QTest::keyClick(text1, Qt::Key_F3, Qt::ShiftModifier); }, matches[1]},
        {"find next", [&] { press("Command1(5)"); }, matches[2]},
        {"heading",
         [&] {
             press("Command1(0)");
             chooseWithKeyboard(combo3, 1);
         },
         qint32(plain.indexOf(u"2.- Segundo"_qs))},
    };
    text1->setFocus();
    for (const Step &step : steps) {
        step.act();
        settle();
        EXPECT_EQ(viewer->SelectionStart(), step.selectionStart) << step.what;
        const double share = shareOfHeight(viewer);
        // Every target must land between a quarter and 40% of the viewport height.
        EXPECT_GT(share, 0.25) << step.what;
        EXPECT_LT(share, 0.40) << step.what;
    }
    // Before the first match there is none: Shift+F3 keeps the first.
    text1->setFocus();
    text1->clear();
    QTest::keyClicks(text1, u"mitocondria"_qs);
    // Shift+F3 searches backwards from the current match.
    QTest::keyClick(text1, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(viewer->SelectionStart(), matches[0]);
    EXPECT_EQ(viewer->SelectionLength(), 11);
}

} // namespace
} // namespace pluvarin::testing
