/*
 * Tests the encyclopedia window Form3, which opens when a word is clicked in the main window's
 * viewer set up by PopupsFixture. SetUp writes entries in several encodings plus a file outside
 * the encyclopedia folder, then opens a note holding the words to click. The tests check decoding,
 * where the window lands and how big it is, and that the keyboard stays in the main window. They
 * also check that one window is reused across look-ups, that a word without an entry closes it,
 * and that activation re-reads the file. Finally they check that paths stay inside the folder and
 * that the text box has an accessible name.
 */
#include "popups_fixture.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

namespace pluvarin::testing {
namespace {

class EncyclopediaWindow : public PopupsFixture {
protected:
    void SetUp() override {
        // Entries use three encodings (UTF-8 with CRLF line ends, Windows-1252, and UTF-8 after a
        // byte-order mark) and one upper-case file name; secreto.txt lies outside the encyclopedia
        // folder.
        tree.addFile(QStringLiteral("enciclopedia/célula.txt"),
                     QStringLiteral("CÉLULA\r\nUnidad de los seres vivos.").toUtf8());
        // Windows-1252: "Montaña que expulsa lava."
        tree.addFile(QStringLiteral("enciclopedia/VOLCÁN.TXT"), QByteArray("Monta\xF1"
                                                                           "a que expulsa lava."));
        tree.addFile(QStringLiteral("enciclopedia/roma.txt"),
                     QByteArray("\xEF\xBB\xBFRoma, capital del Imperio."));
        tree.addFile(QStringLiteral("secreto.txt"), "no se muestra");
        // The note supplies the words clicked below: three with entries, sin without one, and a
        // word holding a relative path.
        startWithNote(QStringLiteral("la célula del volcán y roma sin entrada ../secreto"));
    }

    // Looked up by object name, so it is only usable while the window exists.
    QPlainTextEdit *text1() const { return form3()->findChild<QPlainTextEdit *>("Text1"); }

    // The main window and its viewer keep the keyboard.
    void expectKeyboardInMainWindow() const {
        // Activation is awaited because it arrives asynchronously from the window system.
        ASSERT_EVENTUALLY_EQ(QApplication::activeWindow(), &form());
        EXPECT_EQ(QApplication::focusWidget(), &edit());
    }
};

// The title is the word as clicked, in lower case, even for the upper-case VOLCÁN.TXT, and CRLF
// shows as a single line break.
TEST_F(EncyclopediaWindow, ShowsTheDecodedEntryTitledWithTheWord) {
    const struct {
        const char *word;
        const char *text;
    } cases[] = {
        {"célula", "CÉLULA\nUnidad de los seres vivos."},
        {"volcán", "Montaña que expulsa lava."},
        {"roma", "Roma, capital del Imperio."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        clickOn(QString::fromUtf8(c.word));
        ASSERT_NE(form3(), nullptr);
        EXPECT_EQ(form3()->windowTitle(), QString::fromUtf8(c.word));
        EXPECT_EQ(text1()->toPlainText(), QString::fromUtf8(c.text));
    }
}

TEST_F(EncyclopediaWindow, OpensBesideTheViewerLeavingTheKeyboardInTheMainWindow) {
    edit().setFocus();
    form().activateWindow();
    clickOn(QStringLiteral("célula"));
    Form3 *window = form3();
    ASSERT_NE(window, nullptr);
    // A top-level, non-modal window, so the main window keeps working and keeps the keyboard.
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_FALSE(window->isModal());
    expectKeyboardInMainWindow();
    // Right edge on the viewer's, inside the screen, clear of the choosers.
    const QRect frame = window->frameGeometry();
    const QRect available = window->screen()->availableGeometry();
    // The right edge meets the viewer's right edge in screen coordinates, unless that lies beyond
    // the available screen area.
    EXPECT_EQ(frame.right(),
              std::min(viewer->mapToGlobal(QPoint(viewer->width() - 1, 0)).x(), available.right()));
    EXPECT_TRUE(available.contains(frame));
    const auto *combo1 = child<QWidget>("Combo1");
    EXPECT_GE(frame.top(), combo1->mapToGlobal(QPoint(0, combo1->height())).y());
    // Design inner size; the text box fills the inner area.
    EXPECT_EQ(window->size(), QSize(twipsToPixels(3030), twipsToPixels(2895)));
    EXPECT_EQ(text1()->geometry(), window->rect());
    window->resize(400, 300);
    EXPECT_EQ(text1()->geometry(), QRect(0, 0, 400, 300));
    // The next look-up updates the window, still without taking the keyboard.
    clickOn(QStringLiteral("roma"));
    // The same window object is refilled rather than replaced.
    EXPECT_EQ(form3(), window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("roma"));
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("Roma, capital del Imperio."));
    expectKeyboardInMainWindow();
}

TEST_F(EncyclopediaWindow, ALongEntryScrollsAndCannotBeTypedOver) {
    QString entry;
    // 200 lines are enough to need a vertical scroll bar at the design size.
    for (int line = 1; line <= 200; ++line)
        entry += QStringLiteral("Línea %1 del artículo.\r\n").arg(line);
    tree.addFile(QStringLiteral("enciclopedia/largo.txt"), entry.toUtf8());
    // Replaces the note so that largo becomes a word that can be clicked.
    viewer->SetPlainText(QStringLiteral("un artículo largo"));
    clickOn(QStringLiteral("largo"));
    ASSERT_NE(form3(), nullptr);
    switchTo(form3());
    QScrollBar *bar = text1()->verticalScrollBar();
    ASSERT_EVENTUALLY_TRUE(bar->isVisible());
    QTest::keyClick(text1(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_GT(bar->value(), bar->maximum() / 2);
    const QString shown = text1()->toPlainText();
    // Typing and Backspace leave the text as it was, so the box is read-only.
    QTest::keyClicks(text1(), QStringLiteral("escrito"));
    QTest::keyClick(text1(), Qt::Key_Backspace);
    EXPECT_EQ(text1()->toPlainText(), shown);
    // Selected and copied with the keyboard.
    QTest::keyClick(text1(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), shown);
}

TEST_F(EncyclopediaWindow, AWordWithoutAnEntryClosesIt) {
    clickOn(QStringLiteral("célula"));
    ASSERT_NE(form3(), nullptr);
    clickOn(QStringLiteral("sin"));
    // A word with no entry closes the window, and the next word with an entry opens one again.
    EXPECT_EQ(form3(), nullptr);
    clickOn(QStringLiteral("roma"));
    ASSERT_NE(form3(), nullptr);
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("Roma, capital del Imperio."));
}

TEST_F(EncyclopediaWindow, EscapeClosesItAndAMinimisedWindowComesBack) {
    clickOn(QStringLiteral("célula"));
    Form3 *window = form3();
    ASSERT_NE(window, nullptr);
    window->showMinimized();
    ASSERT_EVENTUALLY_TRUE(window->isMinimized());
    // The next look-up restores a minimised window.
    clickOn(QStringLiteral("roma"));
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());

    switchTo(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(form3(), nullptr);
}

TEST_F(EncyclopediaWindow, ActivationReadsTheEntryAfresh) {
    clickOn(QStringLiteral("roma"));
    Form3 *window = form3();
    ASSERT_NE(window, nullptr);
    // The file is rewritten after the window opened, and activating the window must show the new
    // text.
    tree.addFile(QStringLiteral("enciclopedia/roma.txt"), "Roma, la ciudad eterna.");
    switchTo(window);
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("Roma, la ciudad eterna."));
}

TEST_F(EncyclopediaWindow, NeverOpensAFileOutsideItsFolder) {
    clickOn(QStringLiteral("célula"));
    Form3 *window = form3();
    ASSERT_NE(window, nullptr);
    // The load is called directly with a path that climbs out of the folder, and it must show
    // nothing.
    module1.EncyclopediaFile = media(QStringLiteral("enciclopedia/../secreto.txt"));
    window->LoadEncyclopediaEntry();
    EXPECT_EQ(text1()->toPlainText(), QString());
}

TEST_F(EncyclopediaWindow, ComesBackAtTheSamePlaceAndDesignSizeAfterClosing) {
    clickOn(QStringLiteral("célula"));
    ASSERT_NE(form3(), nullptr);
    // The first placement, to compare against after the window is closed and reopened.
    const QPoint place = form3()->pos();
    // Moved by the student, it stays there while it is open.
    form3()->move(place - QPoint(200, 0));
    form3()->resize(500, 400);
    clickOn(QStringLiteral("roma"));
    // While open, the window keeps the student's position on a new look-up.
    EXPECT_EQ(form3()->pos(), place - QPoint(200, 0));
    form3()->close();
    EXPECT_EQ(form3(), nullptr);

    clickOn(QStringLiteral("roma"));
    Form3 *window = form3();
    ASSERT_NE(window, nullptr);
    // A new window returns to the first placement and the design size, not the student's.
    EXPECT_EQ(window->pos(), place);
    EXPECT_EQ(window->size(), QSize(twipsToPixels(3030), twipsToPixels(2895)));
    EXPECT_EQ(text1()->toPlainText(), QStringLiteral("Roma, capital del Imperio."));
}

TEST_F(EncyclopediaWindow, TheFocusedTextBoxIsNamedForScreenReaders) {
    clickOn(QStringLiteral("célula"));
    ASSERT_NE(form3(), nullptr);
    switchTo(form3());
    // Switching to the window puts focus on its text box, which screen readers announce as
    // Artículo.
    EXPECT_EQ(QApplication::focusWidget(), text1());
    EXPECT_EQ(accessibleNameOfFocus(), QStringLiteral("Artículo"));
}

} // namespace
} // namespace pluvarin::testing
