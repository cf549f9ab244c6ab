/*
 * Drives a RichTextViewer, shown offscreen by the ViewerTest fixture, and checks its answers
 * against its inner QTextEdit and document. Every position and length the viewer takes or gives
 * counts a line break as CR LF, so "ab\ncd" is six plain characters while the QTextDocument holds
 * five. The tests cover that counting, the clamping of out-of-range values, case- and accent-blind
 * search, the viewer following direct edits of its document, and scrolling. They also send
 * synthetic mouse gestures to the viewport through mouseGesture, and check geometry given in
 * twips, fifteen to a pixel.
 */
#include "viewer_fixture.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

namespace pluvarin::testing {
namespace {

// Lone LF, lone CR and CR LF all read back as CR LF, so "uno\rdos\n\ntres" becomes two breaks with
// an empty line between them; tabs and accented letters pass through, and an empty string stays
// empty.
TEST_F(ViewerTest, PlainTextEndsEveryLineWithCrLf) {
    const struct {
        QString set;
        QString read;
    } cases[] = {
        {QStringLiteral("uno\ndos"), QStringLiteral("uno\r\ndos")},
        {QStringLiteral("uno\r\ndos\r\n"), QStringLiteral("uno\r\ndos\r\n")},
        {QStringLiteral("uno\rdos\n\ntres"), QStringLiteral("uno\r\ndos\r\n\r\ntres")},
        {QStringLiteral("canción\tñandú"), QStringLiteral("canción\tñandú")},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        viewer.SetPlainText(c.set);
        // The input is streamed into the failure message so a failing row names itself.
        EXPECT_EQ(viewer.PlainText(), c.read) << c.set.toStdString();
    }
}

// Setting a start also drops any selection, hence the zero length in every row. Position 3 lies
// between CR and LF and reads back as 2. Anything past 6 clamps to 6 and anything below 0 clamps
// to 0, including the int32 extremes, so the clamping must not overflow.
TEST_F(ViewerTest, SelectionStartCountsCrLfAndIsClamped) {
    viewer.SetPlainText(QStringLiteral("ab\ncd")); // a b CR LF c d, length 6
    const struct {
        qint32 set;
        qint32 read;
    } cases[] = {
        {0, 0}, {2, 2}, {3, 2}, // between CR and LF: the caret stands before the break
        {4, 4}, {6, 6}, {7, 6}, {2147483647, 6}, {-5, 0}, {-2147483647 - 1, 0},
    };
    for (const auto &c : cases) {
        viewer.SetSelectionStart(c.set);
        EXPECT_EQ(viewer.SelectionStart(), c.read) << c.set;
        EXPECT_EQ(viewer.SelectionLength(), 0) << c.set;
    }
}

// The length counts plain characters from the start. A length ending inside a CR LF pair grows to
// cover the pair (start 2, length 1 reads back 2). Lengths past the end stop at the end (4 + 500
// gives "cd", length 2). A negative length, or a start at the end (6), selects nothing.
TEST_F(ViewerTest, SelectionLengthSelectsFromTheStartInPlainTextCharacters) {
    viewer.SetPlainText(QStringLiteral("ab\ncd"));
    const struct {
        qint32 start;
        qint32 length;
        QString selected;
        qint32 readLength;
    } cases[] = {
        {0, 2, QStringLiteral("ab"), 2},
        {1, 3, QStringLiteral("b\r\n"), 3},
        {2, 2, QStringLiteral("\r\n"), 2},
        {2, 1, QStringLiteral("\r\n"), 2}, // half a break selects the whole break
        {1, 4, QStringLiteral("b\r\nc"), 4},
        {4, 500, QStringLiteral("cd"), 2},
        {0, 2147483647, QStringLiteral("ab\r\ncd"), 6},
        {1, -3, QString(), 0},
        {6, 1, QString(), 0},
    };
    for (const auto &c : cases) {
        viewer.SetSelectionStart(c.start);
        viewer.SetSelectionLength(c.length);
        EXPECT_EQ(viewer.SelectedText(), c.selected) << c.start << "+" << c.length;
        EXPECT_EQ(viewer.SelectionStart(), c.start == 6 ? 6 : c.start) << c.start;
        EXPECT_EQ(viewer.SelectionLength(), c.readLength) << c.start << "+" << c.length;
    }
    // A new start drops the selection.
    viewer.SetSelectionStart(1);
    // After a start alone the selection is empty, not the previous "b" and beyond.
    EXPECT_EQ(viewer.SelectedText(), QString());
}

TEST_F(ViewerTest, FindTextIgnoresCaseAndAccentsAndSelectsTheMatch) {
    viewer.SetPlainText(QStringLiteral("La Fotosíntesis\nen la CÉLULA vegetal"));
    // The plain length, with CR LF counted, serves as the end bound.
    const qint32 length = qint32(viewer.PlainText().size());
    // "La " is three characters, so the accent-free, lower-case search lands at 3.
    EXPECT_EQ(viewer.FindText(QStringLiteral("fotosintesis"), 0, length), 3);
    EXPECT_EQ(viewer.SelectionStart(), 3);
    EXPECT_EQ(viewer.SelectedText(), QStringLiteral("Fotosíntesis"));

    // "La Fotosíntesis" is 15, the break adds 2 and "en la " adds 6, giving 23.
    EXPECT_EQ(viewer.FindText(QStringLiteral("célula"), 0, length), 23);
    EXPECT_EQ(viewer.SelectedText(), QStringLiteral("CÉLULA"));

    // A match may span a line break, counted as CR LF.
    EXPECT_EQ(viewer.FindText(QStringLiteral("sis\r\nen"), 0, length), 12);
    EXPECT_EQ(viewer.SelectedText(), QStringLiteral("sis\r\nen"));
}

// The plain text is 7 + 2 + 7 + 2 + 12 = 30 long and the second "1.-" starts at 18. A match must
// end by the end bound: ending at 21, it fails with end 20 and succeeds with 21. Negative starts
// clamp to 0, a start at or past the end finds nothing, and so does an empty search string. With
// kFindNoSelect even a match must leave the 5 + 2 selection alone.
TEST_F(ViewerTest, FindTextEdgeCasesGiveMinusOneAndLeaveTheSelection) {
    viewer.SetPlainText(QStringLiteral("1.- Uno\n2.- Dos\n1.- otra vez"));
    const qint32 length = qint32(viewer.PlainText().size()); // 30
    const struct {
        QString text;
        qint32 start;
        qint32 end;
        qint32 found;
    } cases[] = {
        {QStringLiteral("1.-"), 0, length, 0},
        {QStringLiteral("1.-"), 1, length, 18},
        {QStringLiteral("1.-"), -9, length, 0},
        {QStringLiteral("1.-"), 1, 20, -1}, // would end past end
        {QStringLiteral("1.-"), 1, 21, 18},
        {QStringLiteral("1.-"), 1, 1 << 30, 18}, // e.g. the length of TextRTF
        {QStringLiteral("1.-"), length, length, -1},
        {QStringLiteral("1.-"), length + 5, length + 50, -1},
        {QString(), 0, length, -1},
        {QStringLiteral("tres"), 0, length, -1},
    };
    for (const auto &c : cases) {
        // The selection is set again before each row, so a change made by one row cannot hide
        // behind the next.
        viewer.SetSelectionStart(5);
        viewer.SetSelectionLength(2);
        EXPECT_EQ(viewer.FindText(c.text, c.start, c.end, RichTextViewer::kFindNoSelect), c.found)
            << c.text.toStdString() << " " << c.start << " " << c.end;
        EXPECT_EQ(viewer.SelectionStart(), 5);
        EXPECT_EQ(viewer.SelectionLength(), 2);
    }
    // Without options only a match moves the selection.
    viewer.SetSelectionStart(5);
    viewer.SetSelectionLength(2);
    EXPECT_EQ(viewer.FindText(QStringLiteral("tres"), 0, length), -1);
    EXPECT_EQ(viewer.SelectionStart(), 5);
    EXPECT_EQ(viewer.SelectionLength(), 2);
}

// The selection runs from the caret up to, but not including, the next CR, or to the end when no
// CR follows. Start 9 is just past "1.- Uno" plus CR LF (7 + 2), and the start stays put while the
// selection is extended.
TEST_F(ViewerTest, ExtendSelectionUpToTheNextCarriageReturnOrTheEnd) {
    viewer.SetPlainText(QStringLiteral("1.- Uno\n2.- Dos"));
    viewer.SetSelectionStart(0);
    viewer.ExtendSelectionUpTo(QStringLiteral("\r"), true, true);
    EXPECT_EQ(viewer.SelectedText(), QStringLiteral("1.- Uno"));
    viewer.SetSelectionStart(9);
    viewer.ExtendSelectionUpTo(QStringLiteral("\r"), true, true);
    EXPECT_EQ(viewer.SelectedText(), QStringLiteral("2.- Dos"));
    EXPECT_EQ(viewer.SelectionStart(), 9);
}

// On empty text, positions clamp to 0, a search with negative bounds gives -1, and font sizes of 0
// or below are taken without failing or changing the text.
TEST_F(ViewerTest, OperationsOnAnEmptyViewerDoNotFail) {
    viewer.SetPlainText(QString());
    viewer.SetSelectionStart(-1);
    viewer.SetSelectionLength(10);
    viewer.ExtendSelectionUpTo(QStringLiteral("\r"), true, true);
    EXPECT_EQ(viewer.SelectionStart(), 0);
    EXPECT_EQ(viewer.SelectionLength(), 0);
    EXPECT_EQ(viewer.SelectedText(), QString());
    EXPECT_EQ(viewer.FindText(QStringLiteral("a"), -1, -1), -1);
    viewer.SetSelectionFontSize(14);
    viewer.SetSelectionColor(Qt::black);
    viewer.SetSelectionFontSize(0);
    viewer.SetSelectionFontSize(-3);
    EXPECT_EQ(viewer.PlainText(), QString());
}

// The viewer keeps its CR LF text cached; edits made straight on the QTextDocument through a
// QTextCursor must be picked up by PlainText, FindText and the clamping of SelectionStart.
TEST_F(ViewerTest, CachedTextFollowsEditsOfTheDocument) {
    viewer.SetPlainText(QStringLiteral("uno\ndos"));
    ASSERT_EQ(viewer.PlainText(), QStringLiteral("uno\r\ndos"));
    ASSERT_EQ(viewer.FindText(QStringLiteral("tres"), 0, 100), -1);
    QTextCursor cursor(&document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\ntrés"));
    EXPECT_EQ(viewer.PlainText(), QStringLiteral("uno\r\ndos\r\ntrés"));
    // "uno", CR LF, "dos", CR LF come to 10 characters; the whole text is 14, the clamp value
    // below.
    EXPECT_EQ(viewer.FindText(QStringLiteral("tres"), 0, 100), 10);
    viewer.SetSelectionStart(100);
    EXPECT_EQ(viewer.SelectionStart(), 14);
    cursor.setPosition(0);
    // NextBlock with KeepAnchor selects the first paragraph together with its separator, so
    // removing it leaves "dos" first and moves "trés" back to 5.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    EXPECT_EQ(viewer.PlainText(), QStringLiteral("dos\r\ntrés"));
    EXPECT_EQ(viewer.FindText(QStringLiteral("tres"), 0, 100), 5);
}

// Three hundred lines put "final" far below the first screen. The caret's centre must lie inside
// the viewport after a selecting search, and again after going back to the start. A search with
// kFindNoSelect must not move the scroll bar.
TEST_F(ViewerTest, SettingTheSelectionScrollsItIntoView) {
    QString text;
    for (int line = 0; line < 300; ++line)
        text += QStringLiteral("línea %1\n").arg(line);
    viewer.SetPlainText(text + QStringLiteral("final"));
    QScrollBar &bar = *edit().verticalScrollBar();
    ASSERT_EQ(bar.value(), 0);
    const qint32 length = qint32(viewer.PlainText().size());
    ASSERT_GT(viewer.FindText(QStringLiteral("final"), 0, length), 0);
    QCoreApplication::processEvents(); // QTextEdit takes the selection on the next turn
    EXPECT_GT(bar.value(), 0);
    const QRect caret = edit().cursorRect();
    EXPECT_TRUE(edit().viewport()->rect().contains(caret.center()));
    const int atTheEnd = bar.value();
    viewer.SetSelectionStart(0);
    QCoreApplication::processEvents();
    EXPECT_LT(bar.value(), atTheEnd / 10); // back at the top, the caret in view
    EXPECT_TRUE(edit().viewport()->rect().contains(edit().cursorRect().center()));
    const int atTheTop = bar.value();
    viewer.FindText(QStringLiteral("final"), 0, length, RichTextViewer::kFindNoSelect);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.value(), atTheTop);
}

// Sends a press, optional move and release through the viewport like a mouse would.
void mouseGesture(QWidget *viewport, QPoint from, QPoint to) {
    // button is the one that changed state and buttons those held after the event. sendEvent
    // delivers at once, so the viewer has handled each event before the next one is built.
    const auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                 Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Moves are sent only when the points differ, the first at the midpoint; a press and release
    // at one point is a plain click.
    if (from != to) {
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

TEST_F(ViewerTest, ClickPutsTheCaretAtTheClickedCharacterThenRaisesClick) {
    viewer.SetPlainText(QStringLiteral("primera línea\nsegunda línea de texto"));
    // Lets queued events run so the document is laid out before cursor rectangles are read.
    QTest::qWait(0);
    // Where the caret stands just before "línea" on the second line (plain position 23).
    QTextCursor target(&document());
    // Block 1 starts at document position 14 (13 characters plus one separator), so document
    // position 22 is plain position 23, since the break counts two there.
    target.setPosition(document().findBlockByNumber(1).position() + 8);
    const QPoint at = edit().cursorRect(target).center();

    qint32 caretWhenRaised = -1;
    QSignalSpy clicks(&viewer, &RichTextViewer::Click);
    // The handler reads the caret while Click is being raised, so the test proves the caret moved
    // before the signal went out.
    QObject::connect(&viewer, &RichTextViewer::Click, &viewer,
                     [&] { caretWhenRaised = viewer.SelectionStart(); });
    // The earlier 2 + 5 selection must be collapsed by the click.
    viewer.SetSelectionStart(2);
    viewer.SetSelectionLength(5);
    mouseGesture(edit().viewport(), at, at);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(caretWhenRaised, 23);
    EXPECT_EQ(viewer.SelectionLength(), 0);
}

// A press at 0 dragged to 20 through a midpoint must select text and raise no Click.
TEST_F(ViewerTest, DragThatSelectsTextIsNotAClick) {
    viewer.SetPlainText(QStringLiteral("primera línea de texto bastante larga"));
    QTest::qWait(0);
    QTextCursor from(&document());
    QTextCursor to(&document());
    to.setPosition(20);
    QSignalSpy clicks(&viewer, &RichTextViewer::Click);
    mouseGesture(edit().viewport(), edit().cursorRect(from).center(),
                 edit().cursorRect(to).center());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_GT(viewer.SelectionLength(), 0);
}

// The getters return the twips exactly as set; only the widget geometry is rounded. 1234.5 / 15 is
// 82.3, giving 82, and the height of -30 twips is -2 px, placed as 0. 4500 twips give exactly 300
// px.
TEST_F(ViewerTest, GeometryKeepsTwipsAndPlacesPixelsAtFifteenPerPixel) {
    QWidget parent;
    RichTextViewer child(&parent);
    child.SetLeft(1234.5f);
    child.SetTop(337.5f);   // 22.5 px: halfway goes to the even 22
    child.SetWidth(562.5f); // 37.5 px: to 38
    child.SetHeight(-30.f);
    EXPECT_EQ(child.Left(), 1234.5f);
    EXPECT_EQ(child.Top(), 337.5f);
    EXPECT_EQ(child.Width(), 562.5f);
    EXPECT_EQ(child.Height(), -30.f);
    EXPECT_EQ(child.geometry(), QRect(82, 22, 38, 0));
    child.SetHeight(4500.f);
    EXPECT_EQ(child.height(), 300);
}

// The fixture makes the default viewer, which must hide the selection: the inactive Highlight
// equals Base, so an unfocused selection vanishes. With false, both Highlight and HighlightedText
// are copied from the active group, and loading new text must not undo that.
TEST_F(ViewerTest, HideSelectionDecidesTheUnfocusedHighlight) {
    const auto highlight = [&](QPalette::ColorGroup group) {
        return edit().palette().color(group, QPalette::Highlight);
    };
    EXPECT_NE(highlight(QPalette::Inactive), highlight(QPalette::Active)); // hidden by default
    EXPECT_EQ(highlight(QPalette::Inactive), edit().palette().color(QPalette::Base));
    viewer.SetHideSelection(false);
    EXPECT_EQ(highlight(QPalette::Inactive), highlight(QPalette::Active));
    EXPECT_EQ(edit().palette().color(QPalette::Inactive, QPalette::HighlightedText),
              edit().palette().color(QPalette::Active, QPalette::HighlightedText));
    viewer.SetPlainText(QStringLiteral("otra nota")); // loading keeps the choice
    EXPECT_EQ(highlight(QPalette::Inactive), highlight(QPalette::Active));
    viewer.SetHideSelection(true);
    EXPECT_EQ(highlight(QPalette::Inactive), edit().palette().color(QPalette::Base));
}

// The viewer is read-only but keyboard-selectable, on white Base, Arial 12 by default, wrapping at
// the widget width.
TEST_F(ViewerTest, ReadOnlyWithWhitePaperAndArialTwelve) {
    EXPECT_TRUE(edit().isReadOnly());
    EXPECT_TRUE(edit().textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_EQ(edit().palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(document().defaultFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(document().defaultFont().pointSize(), 12);
    EXPECT_EQ(edit().lineWrapMode(), QTextEdit::WidgetWidth);
}

} // namespace
} // namespace pluvarin::testing
