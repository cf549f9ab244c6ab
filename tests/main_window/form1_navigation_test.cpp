/*
 * Tests how the main window's choosers and file list move together: the subject in Combo1 fills
 * the topic chooser Combo2, the topic fills the file list File1, and a click on a file loads its
 * note into the viewer. The library built in SetUp has one subject with five topics and one with
 * three topics, one of them empty. A third subject has no topics. Entries picked from a list, by
 * keyboard or mouse, act at once. Text typed into a chooser starts nothing, but the next note load
 * reads it as written.
 */
#include "form1_fixture.h"
#include "viewer/rich_text_viewer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QTest>

namespace pluvarin::testing {
namespace {

class Navigation : public Form1Fixture {
protected:
    void SetUp() override {
        // Each Biología note holds its topic's name, so the viewer's text shows which folder a
        // note was read from.
        for (const char *topic : {"Tema 1", "Tema 2", "Tema 3", "Tema 4", "Tema 5"})
            tree.addFile(QStringLiteral("Resumenes/Biología/%1/nota.txt").arg(QLatin1String(topic)),
                         topic);
        tree.addFile(QStringLiteral("Resumenes/Historia/Edad Media/castillos.txt"), "Castillos");
        tree.addFile(QStringLiteral("Resumenes/Historia/Roma/foro.txt"), "Foro");
        tree.addFile(QStringLiteral("Resumenes/Historia/Roma/senado.rtf"), "{\\rtf1 Senado}");
        // An empty topic folder, so choosing Grecia lists no file.
        tree.addFolder(QStringLiteral("Resumenes/Historia/Grecia"));
        tree.addFile(QStringLiteral("Resumenes/Literatura/poema.txt"), "Verso");
        // After start-up Biología is chosen and its five topics are listed; several tests take
        // that as their starting point.
        startForm();
        combo1 = child<QComboBox>("Combo1");
        combo2 = child<QComboBox>("Combo2");
        file1 = child<QListWidget>("File1");
        viewer = child<RichTextViewer>("RichTextBox1");
    }

    // Used by the tests that open drop-down lists or leave a chooser with Tab or Enter, so the
    // events go to a shown, active window.
    void showAndActivate() {
        form().show();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    // Replaces the chooser's text by typing, as the keyboard does.
    static void typeInto(QComboBox *combo, const QString &text) {
        combo->setFocus(Qt::MouseFocusReason);
        // Ctrl+A selects the chooser's whole text, so the typed text replaces it rather than being
        // added to it.
        QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo, text);
    }

    QComboBox *combo1 = nullptr;
    QComboBox *combo2 = nullptr;
    QListWidget *file1 = nullptr;
    RichTextViewer *viewer = nullptr;
};

TEST_F(Navigation, ChoosingASubjectReplacesTheTopicsAndMovesTheFileList) {
    ASSERT_EQ(itemsOf(combo2).size(), 5);
    // One Down press from Biología chooses Historia. Its topics come back sorted, the first is
    // chosen, and that topic's single note is listed.
    chooseWithKeyboard(combo1, 1);
    EXPECT_EQ(combo1->currentText(), "Historia");
    EXPECT_EQ(itemsOf(combo2), (QStringList{"Edad Media", "Grecia", "Roma"}));
    EXPECT_EQ(combo2->currentText(), "Edad Media");
    EXPECT_EQ(itemsOf(file1), QStringList{"castillos.txt"});
}

TEST_F(Navigation, ASubjectWithoutTopicsEmptiesTheTopicChooser) {
    // Two Down presses reach Literatura, which holds a note but no topic folder.
    chooseWithKeyboard(combo1, 2);
    EXPECT_EQ(combo1->currentText(), "Literatura");
    EXPECT_EQ(combo2->count(), 0);
    EXPECT_EQ(combo2->currentText(), QString());
    // The file list shows the subject folder itself.
    EXPECT_EQ(itemsOf(file1), QStringList{"poema.txt"});
}

TEST_F(Navigation, ChoosingATopicMovesOnlyTheFileList) {
    // A note is loaded first, so the checks below can show that changing subject and topic leaves
    // it alone.
    clickFile(file1, QStringLiteral("nota.txt"));
    const Form1::State before = form().state();
    ASSERT_EQ(before.NoteFileName, "nota.txt");
    ASSERT_EQ(viewer->PlainText(), "Tema 1");

    chooseWithKeyboard(combo1, 1);
    // Entry 2 of Historia's sorted topics is Roma.
    chooseWithKeyboard(combo2, 2);
    EXPECT_EQ(combo2->currentText(), "Roma");
    EXPECT_EQ(itemsOf(file1), (QStringList{"foro.txt", "senado.rtf"}));
    // Filling the list again picks nothing: the viewer keeps its note and the state
    // still names it.
    EXPECT_TRUE(file1->selectedItems().isEmpty());
    EXPECT_EQ(viewer->PlainText(), "Tema 1");
    EXPECT_EQ(form().state().TopicFolder, before.TopicFolder);
    EXPECT_EQ(form().state().TopicPath, before.TopicPath);
    EXPECT_EQ(form().state().NoteFileName, before.NoteFileName);
}

TEST_F(Navigation, AnEntryChosenInTheDropDownListIsAChoice) {
    showAndActivate();
    combo1->showPopup();
    QAbstractItemView *list = combo1->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // Clicks the second row of the open list, Historia.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(combo1->currentText(), "Historia");
    EXPECT_EQ(itemsOf(combo2), (QStringList{"Edad Media", "Grecia", "Roma"}));

    // And with the keyboard inside the open list.
    combo2->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(combo2->view()->window()));
    // Down then Return inside the open list picks Grecia, the entry after Edad Media.
    QTest::keyClick(combo2->view(), Qt::Key_Down);
    QTest::keyClick(combo2->view(), Qt::Key_Return);
    EXPECT_EQ(combo2->currentText(), "Grecia");
    EXPECT_EQ(file1->count(), 0); // Grecia holds no note
}

// Typing into a chooser starts nothing, whether the typed text is left with Tab or
// confirmed with Enter, and even when it begins or spells an entry's name.
TEST_F(Navigation, TypedTextIsNeverAChoice) {
    showAndActivate();
    struct Case {
        const char *typed;
        Qt::Key leaveWith;
    };
    // A prefix, a name in other letter case, an exact name, and an exact name confirmed with
    // keypad Enter; none of them may change the topics or the file list.
    for (const Case c : {Case{"hi", Qt::Key_Tab}, Case{"historia", Qt::Key_Return},
                         Case{"Historia", Qt::Key_Tab}, Case{"Literatura", Qt::Key_Enter}}) {
        SCOPED_TRACE(c.typed);
        typeInto(combo1, QString::fromUtf8(c.typed));
        // The key goes to whatever holds focus, the chooser's line edit, as a real key press
        // would.
        QTest::keyClick(QApplication::focusWidget(), c.leaveWith);
        EXPECT_EQ(combo1->currentText(), QString::fromUtf8(c.typed)); // not completed
        EXPECT_EQ(itemsOf(combo2).size(), 5);                         // still Biología's topics
        EXPECT_EQ(itemsOf(file1), QStringList{"nota.txt"});
    }
}

TEST_F(Navigation, TypedTextChangesNothingAtOnceButIsReadByTheNextLoad) {
    showAndActivate();
    typeInto(combo2, QStringLiteral("tema 4"));
    QTest::keyClick(combo2, Qt::Key_Return);
    EXPECT_EQ(form().state().TopicFolder, notesRoot() + "/Biología/Tema 1");
    EXPECT_EQ(itemsOf(file1), QStringList{"nota.txt"});

    // The list still shows Tema 1, but the note is looked for under the typed topic.
    clickFile(file1, QStringLiteral("nota.txt"));
    EXPECT_EQ(viewer->PlainText(), "Tema 4");
    // The state keeps the topic as typed, in lower case, even though the folder on disk is "Tema
    // 4".
    EXPECT_EQ(form().state().TopicFolder, notesRoot() + "/Biología/tema 4");
    EXPECT_EQ(form().state().TopicPath, "Biología/tema 4");
}

TEST_F(Navigation, ATypedSubjectThatIsNotThereListsNothingWhenATopicIsChosen) {
    // A subject that is not in the library; choosing Tema 2 then looks for files under it and
    // finds none. No note loads, so the state keeps its first folder.
    typeInto(combo1, QStringLiteral("Quimica"));
    chooseWithKeyboard(combo2, 1);
    EXPECT_EQ(file1->count(), 0);
    EXPECT_EQ(form().state().TopicFolder, notesRoot() + "/Biología/Tema 1");
}

} // namespace
} // namespace pluvarin::testing
