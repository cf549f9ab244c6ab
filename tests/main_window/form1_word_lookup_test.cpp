/*
 * Tests the word lookup, which a click, Return or Enter, or the context menu can start in a
 * viewer. The lookup selects the word at that point without the marks around it and stores the
 * word and the derived media paths in module1. It then shows or closes the encyclopedia and
 * picture pop-ups and may play a sound. SetUp builds a media tree with ordinary, oddly named and
 * misleading entries. start opens a note and then hands the window a RecordingPopupWindows, whose
 * raw pointer the fixture keeps to read what was shown.
 */
#include "popups/recording_popup_windows.h"
#include "word_lookup_fixture.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTimer>

namespace pluvarin::testing {
namespace {

using Window = RecordingPopupWindows::Window;

class WordLookup : public WordLookupFixture {
protected:
    // Besides the media of real words, the tree holds several entries that a lookup must not find:
    // files with empty stems, a dot file, a folder named lava.txt, a sound whose name keeps its
    // parentheses, and a file outside the media folders.
    void SetUp() override {
        for (const char *file :
             {"enciclopedia/célula.txt", "imagenes/célula.gif", "sonidospalabras/célula.wav",
              "imagenes/Volcán.JPG", "enciclopedia/ROMA.txt", "imagenes/núcleo.gif",
              "imagenes/núcleo.jpg", "enciclopedia/magma.txt", "sonidospalabras/magma.wav",
              "enciclopedia/.txt", "imagenes/.gif", "imagenes/.jpg", "sonidospalabras/.wav",
              "enciclopedia/.lava.txt", "secreto.txt", "sonidospalabras/(hielo).wav"})
            tree.addFile(QString::fromUtf8(file), "x");
        // A folder bearing an entry's name, which must not count as an encyclopedia entry for
        // "lava".
        tree.addFolder(QStringLiteral("enciclopedia/lava.txt"));
    }

    // The recorder is installed after startWithNote, once the form exists. The form takes
    // ownership through the unique_ptr, and recorded stays a borrowed pointer to it.
    void start(const QString &note) {
        startWithNote(note);
        auto popups = std::make_unique<RecordingPopupWindows>(module1);
        recorded = popups.get();
        form().SetPopupWindows(std::move(popups));
    }

    // The kinds of window shown, in the order shown, without the values they saw.
    QList<Window> shownWindows() const {
        QList<Window> windows;
        for (const auto &shown : recorded->shown())
            windows.append(shown.window);
        return windows;
    }

    RecordingPopupWindows *recorded = nullptr;
};

// clicked is the text clicked and word is the word expected once the marks are dropped. shown
// lists the windows in order, jpg says whether the picture is the JPEG one, and sound says whether
// a sound is played.
struct LookupCase {
    const char *clicked;
    const char *word;
    QList<Window> shown;
    bool jpg;
    bool sound;
};

constexpr Window kEntry = Window::Encyclopedia;
// The window shown to close the encyclopedia when no entry is found. kNoPicture does the same for
// the picture.
constexpr Window kNoEntry = Window::CloseEncyclopedia;
constexpr Window kPicture = Window::Picture;
constexpr Window kNoPicture = Window::ClosePicture;

TEST_F(WordLookup, FindsEachMediumThatExistsAndClosesTheOthers) {
    const QString note =
        QStringLiteral("La célula, el VOLCÁN y roma.\r\nnúcleo\tmagma.; lava (hielo)\r\n"
                       "¿Célula? «roma» .lava ../secreto fin.,");
    // VOLCÁN finds Volcán.JPG despite the case, and núcleo has both a GIF and a JPEG but takes the
    // GIF. lava, .lava and secreto find nothing despite the folder, the dot file and the file
    // outside the media folders. (hielo) drops its parentheses and so misses (hielo).wav.
    const LookupCase cases[] = {
        {"célula", "célula", {kEntry, kPicture}, false, true},
        {"VOLCÁN", "VOLCÁN", {kNoEntry, kPicture}, true, false},
        {"roma", "roma", {kEntry, kNoPicture}, false, false},
        {"núcleo", "núcleo", {kNoEntry, kPicture}, false, false},
        {"magma", "magma", {kEntry, kNoPicture}, false, true},
        {"lava", "lava", {kNoEntry, kNoPicture}, false, false},
        {"(hielo)", "hielo", {kNoEntry, kNoPicture}, false, false},
        {"¿Célula?", "Célula", {kEntry, kPicture}, false, true},
        {"«roma»", "roma", {kEntry, kNoPicture}, false, false},
        {".lava", "lava", {kNoEntry, kNoPicture}, false, false},
        {"secreto", "secreto", {kNoEntry, kNoPicture}, false, false},
        {"fin.,", "fin", {kNoEntry, kNoPicture}, false, false},
    };
    start(note);
    for (const LookupCase &c : cases) {
        SCOPED_TRACE(c.clicked);
        recorded->clear();
        // Sounds are counted before each click, so only that click's sounds are compared.
        const auto soundsBefore = sound.played().size();
        clickOn(QString::fromUtf8(c.clicked));
        const QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(viewer->SelectedText(), word);
        EXPECT_EQ(module1.LookupWord, word);
        // The paths are built from the word as clicked, even when no file exists for it.
        EXPECT_EQ(module1.EncyclopediaFile, media(QStringLiteral("enciclopedia/") + word + ".txt"));
        EXPECT_EQ(module1.GifFile, media(QStringLiteral("imagenes/") + word + ".gif"));
        EXPECT_EQ(module1.JpgFile, media(QStringLiteral("imagenes/") + word + ".jpg"));
        EXPECT_EQ(shownWindows(), c.shown);
        if (c.shown.contains(Window::Picture)) {
            // PictureIsJpg is checked only when a picture is shown, because otherwise it keeps its
            // last value.
            EXPECT_EQ(module1.PictureIsJpg, c.jpg ? kTrue : kFalse);
        }
        // The sound is played from the file as it is stored.
        const QStringList expectedSounds =
            c.sound ? QStringList{media(QStringLiteral("sonidospalabras/") +
                                        QString::fromUtf8(c.word).toLower() + ".wav")}
                    : QStringList{};
        EXPECT_EQ(sound.played().mid(soundsBefore), expectedSounds);
    }
}

// Each recorded show carries the values module1 had when that window appeared. Both windows must
// therefore already see célula and its entry path, and the picture window must see the GIF choice.
TEST_F(WordLookup, ThePopUpsSeeTheValuesOfTheirOwnWord) {
    start(QStringLiteral("célula"));
    clickOn(QStringLiteral("célula"));
    ASSERT_EQ(recorded->shown().size(), 2);
    for (const auto &shown : recorded->shown()) {
        EXPECT_EQ(shown.values.LookupWord, QStringLiteral("célula"));
        EXPECT_EQ(shown.values.EncyclopediaFile, media(QStringLiteral("enciclopedia/célula.txt")));
    }
    EXPECT_EQ(recorded->shown().back().values.PictureIsJpg, kFalse);
}

// magma has no picture, so the JPEG choice made for VOLCÁN stays until célula's GIF sets it to
// false.
TEST_F(WordLookup, PictureChoiceChangesOnlyWhenAPictureIsFound) {
    start(QStringLiteral("VOLCÁN magma célula"));
    clickOn(QStringLiteral("VOLCÁN"));
    EXPECT_EQ(module1.PictureIsJpg, kTrue);
    clickOn(QStringLiteral("magma"));
    EXPECT_EQ(module1.PictureIsJpg, kTrue);
    clickOn(QStringLiteral("célula"));
    EXPECT_EQ(module1.PictureIsJpg, kFalse);
}

// Positions are 0-based. u, n and o take 0 to 2 and the spaces 3 and 4, so 4 is between the
// spaces. 10 is between ¿ at 9 and « at 10, and 16 follows the \r\n at 14 and 15. Clicking uno
// first leaves a word that must stay in module1.
TEST_F(WordLookup, ACaretTouchingNoLetterLooksNothingUp) {
    // Just after the first of two spaces, between two marks, and at the end after a line break.
    start(QStringLiteral("uno  dos ¿«x»?\r\n"));
    clickOn(QStringLiteral("uno"));
    recorded->clear();
    for (const qint32 position : {4, 10, 16}) {
        SCOPED_TRACE(position);
        clickAtPlain(position);
        EXPECT_EQ(viewer->SelectionStart(), position);
        EXPECT_EQ(viewer->SelectionLength(), 0);
        EXPECT_EQ(module1.LookupWord, QStringLiteral("uno"));
        EXPECT_TRUE(recorded->shown().isEmpty());
    }
}

// The \r\n right after the caret must not join vive to the word, so only célula is selected and
// looked up.
TEST_F(WordLookup, TheLastWordOfALineIsLookedUpWithoutTheNextLine) {
    start(QStringLiteral("la célula\r\nvive"));
    clickAtPlain(9); // just after "célula", before the line break
    EXPECT_EQ(viewer->SelectedText(), QStringLiteral("célula"));
    EXPECT_EQ(module1.LookupWord, QStringLiteral("célula"));
    EXPECT_EQ(shownWindows(), (QList<Window>{kEntry, kPicture}));
}

// Start 5 falls inside "célula", and the lookup widens it to the whole word even though the
// selection runs past it.
TEST_F(WordLookup, AClickWithASelectionCountsFromItsStart) {
    start(QStringLiteral("uno célula dos"));
    viewer->SetSelectionStart(5);
    viewer->SetSelectionLength(6);
    emit viewer->Click();
    EXPECT_EQ(viewer->SelectedText(), QStringLiteral("célula"));
}

// With the three media folders gone, the lookup still records the word but finds nothing and plays
// nothing.
TEST_F(WordLookup, MissingMediaFoldersFindNothing) {
    for (const char *folder : {"enciclopedia", "imagenes", "sonidospalabras"})
        ASSERT_TRUE(QDir(media(QLatin1String(folder))).removeRecursively());
    start(QStringLiteral("célula"));
    clickOn(QStringLiteral("célula"));
    EXPECT_EQ(module1.LookupWord, QStringLiteral("célula"));
    EXPECT_EQ(shownWindows(), (QList<Window>{kNoEntry, kNoPicture}));
    EXPECT_TRUE(sound.played().isEmpty());
}

// Each click lands where no character is: right of the first line, below the last line, and in the
// left margin. The caret moves, but the last word, vive, stays and nothing is shown.
TEST_F(WordLookup, AClickOnBlankSpaceLooksNothingUp) {
    start(QStringLiteral("la célula\r\nvive"));
    clickOn(QStringLiteral("vive"));
    recorded->clear();
    QWidget *viewport = edit().viewport();
    QTextCursor first(edit().document());
    const QRect line = edit().cursorRect(first);
    const struct {
        const char *where;
        QPoint at;
    } cases[] = {
        {"right of the first line's end", QPoint(viewport->width() - 5, line.center().y())},
        {"below the last line", QPoint(line.center().x() + 10, viewport->height() - 5)},
        {"in the left margin", QPoint(1, line.center().y())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        viewer->SetSelectionStart(3);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, c.at);
        EXPECT_NE(viewer->SelectionStart(), 3); // the caret moved as usual
        EXPECT_EQ(viewer->SelectionLength(), 0);
        EXPECT_EQ(module1.LookupWord, QStringLiteral("vive"));
        EXPECT_TRUE(recorded->shown().isEmpty());
    }
}

TEST_F(WordLookup, ReturnAndEnterLookUpTheWordAtTheCaret) {
    const QString note = QStringLiteral("¿la célula? ROMA");
    start(note);
    for (const auto &[key, word] :
         {std::pair{Qt::Key_Return, "célula"}, std::pair{Qt::Key_Enter, "ROMA"}}) {
        SCOPED_TRACE(word);
        recorded->clear();
        // Puts the caret two characters into the word, for example 4 + 2 = 6 for célula.
        viewer->SetSelectionStart(static_cast<qint32>(note.indexOf(QString::fromUtf8(word)) + 2));
        edit().setFocus();
        QTest::keyClick(&edit(), key);
        EXPECT_EQ(viewer->SelectedText(), QString::fromUtf8(word));
        EXPECT_EQ(module1.LookupWord, QString::fromUtf8(word));
        EXPECT_EQ(shownWindows().value(0), kEntry);
        // The key must not insert a line break into the note.
        EXPECT_EQ(viewer->PlainText(), note); // nothing typed into the note
    }
}

// In the mouse case the menu opens over célula while the caret is in roma. In the keyboard case
// Shift+F10 opens it at the caret in roma. Either way the first entry names the word, and choosing
// it looks that word up.
TEST_F(WordLookup, TheContextMenuOffersTheWordUnderThePointerFirst) {
    start(QStringLiteral("«célula» y roma"));
    QStringList entries;
    QString accessibleName;
    // Chooses the first entry with the keyboard once the menu is open.
    const auto chooseFirstEntry = [&] {
        // The zero-delay timer runs once the menu is open. It reads the menu's entries and picks
        // the first one with Down and Return.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (const QAction *action : menu->actions())
                entries.append(action->text());
            accessibleName = menu->actions().value(0)->text();
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    };

    // By the mouse, over "célula" while the caret is elsewhere.
    viewer->SetSelectionStart(14);
    QTextCursor at(edit().document());
    // Position 3 is inside célula, behind the opening «, while the caret is at 14 in roma.
    at.setPosition(3);
    const QPoint point = edit().cursorRect(at).center();
    chooseFirstEntry();
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, point,
                              edit().viewport()->mapToGlobal(point));
    QApplication::sendEvent(edit().viewport(), &byMouse);
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries.at(0), QStringLiteral("Buscar «célula»"));
    EXPECT_TRUE(entries.at(1).isEmpty()); // a separator above the standard entries
    EXPECT_EQ(accessibleName, QStringLiteral("Buscar «célula»"));
    EXPECT_EQ(viewer->SelectedText(), QStringLiteral("célula"));
    EXPECT_EQ(module1.LookupWord, QStringLiteral("célula"));
    EXPECT_EQ(shownWindows(), (QList<Window>{kEntry, kPicture}));

    // By the keyboard's menu key, for the word at the caret.
    entries.clear();
    recorded->clear();
    // Position 13 lies inside roma.
    viewer->SetSelectionStart(13);
    edit().setFocus();
    chooseFirstEntry();
    QTest::keyClick(&edit(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.at(0), QStringLiteral("Buscar «roma»"));
    EXPECT_EQ(module1.LookupWord, QStringLiteral("roma"));
    EXPECT_EQ(shownWindows(), (QList<Window>{kEntry, kNoPicture}));
}

// The second viewer is shown and placed by hand with its own text. Position 11 is just after the
// "(", so the click must give roma without the parentheses.
TEST_F(WordLookup, TheSecondViewLooksUpToo) {
    start(QStringLiteral("nota"));
    auto *second = child<RichTextViewer>("RichTextBox2");
    second->show();
    second->setGeometry(0, 0, 400, 200);
    second->SetPlainText(QStringLiteral("el VOLCÁN (roma)"));
    // qWait(0) lets pending events run before the caret rectangle is measured.
    QTest::qWait(0);
    auto *secondEdit = second->findChild<QTextEdit *>();
    QTextCursor at(secondEdit->document());
    at.setPosition(11);
    secondEdit->ensureCursorVisible();
    QTest::mouseClick(secondEdit->viewport(), Qt::LeftButton, Qt::NoModifier,
                      secondEdit->cursorRect(at).center());
    EXPECT_EQ(second->SelectedText(), QStringLiteral("roma"));
    EXPECT_EQ(module1.LookupWord, QStringLiteral("roma"));
    EXPECT_EQ(shownWindows(), (QList<Window>{kEntry, kNoPicture}));
}

} // namespace
} // namespace pluvarin::testing
