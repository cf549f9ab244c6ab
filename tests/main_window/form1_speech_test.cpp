/*
 * Tests how the main window speaks. A clicked word with a recording under sonidospalabras plays
 * through the sound service, any other word goes to the speech service, and the newer of the two
 * stops the older. Reading aloud can be started by button Command1(8), by Ctrl+R or from the
 * viewer's context menu. It speaks the note one sentence at a time, from the caret or the
 * selection, and marks the current sentence with a single extra selection. Each test starts the
 * form with a note, then calls finishSpeaking on the fake speech to advance the reading, and
 * checks what was spoken, played, marked and kept in the settings.
 */
#include "platform/qt_services.h"
#include "popups/recording_popup_windows.h"
#include "word_lookup_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>

namespace pluvarin::testing {
namespace {

class Speaking : public WordLookupFixture {
protected:
    // Only célula has a recording, so in every test a click on any other word falls through to the
    // speech service.
    void SetUp() override { tree.addFile(u"sonidospalabras/célula.wav"_qs, "x"); }

    void start(const QString &note) {
        startWithNote(note);
        // Replaces the form's popup windows with recording ones tied to module1. A later test
        // reads module1's LookupWord to see that a look-up happened.
        form().SetPopupWindows(std::make_unique<RecordingPopupWindows>(module1));
        // The read-aloud button; tests check its pressed state, its enabled state and its tooltip.
        button = child<QPushButton>("Command1(8)");
    }

    // The text under the reading mark, empty without one.
    QString marked() const {
        const QList<QTextEdit::ExtraSelection> marks = edit().extraSelections();
        // Reading marks one sentence at a time, so a second extra selection fails the test.
        EXPECT_LE(marks.size(), 1);
        return marks.isEmpty() ? QString() : marks.front().cursor.selectedText();
    }

    // The key goes to the text edit itself, so the shortcut has to work while the note has the
    // focus.
    void pressCtrlR() { QTest::keyClick(&edit(), Qt::Key_R, Qt::ControlModifier); }

    QPushButton *button = nullptr;
};

TEST_F(Speaking, AWordWithoutARecordingIsSpokenAndOneWithARecordingPlaysNeverBoth) {
    start(u"La célula, el NÚCLEO. roma"_qs);
    clickOn(u"NÚCLEO"_qs);
    EXPECT_EQ(speech.spoken(), QStringList{u"NÚCLEO"_qs}) << "as it stands in the text";
    EXPECT_TRUE(speech.isSpeaking());
    // NÚCLEO has no recording, so nothing plays.
    EXPECT_TRUE(sound.played().isEmpty());

    // The newer word wins: the voice stops and the recording plays.
    clickOn(u"célula"_qs);
    EXPECT_FALSE(speech.isSpeaking());
    // Stopping the voice adds nothing to the spoken list, which still holds only the first word.
    EXPECT_EQ(speech.spoken().size(), 1);
    EXPECT_EQ(sound.played(), QStringList{media(u"sonidospalabras/célula.wav"_qs)});
    EXPECT_TRUE(sound.isPlaying());

    // roma has no recording, so playback stops without a second file being played and the voice
    // speaks instead.
    clickOn(u"roma"_qs);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(sound.played().size(), 1);
    EXPECT_EQ(speech.spoken().last(), u"roma");
    EXPECT_TRUE(speech.isSpeaking());
}

TEST_F(Speaking, ReadsFromTheCaretSentenceBySentenceMarkingEachAndLeavingTheCaret) {
    // The note holds an abbreviation (Sr.) and a decimal (3.14) whose dots must not end a
    // sentence, and a CRLF between sentences. The caret goes to ¿, the start of the second
    // sentence.
    start(u"Primera frase. ¿Segunda, Sr. Ruiz?\r\n¡Tercera! Pi es 3.14."_qs);
    const auto caret = static_cast<qint32>(viewer->PlainText().indexOf(u'¿'));
    viewer->SetSelectionStart(caret);
    // Lets pending events run so the caret position is settled before the button is clicked.
    QTest::qWait(0);

    QTest::mouseClick(button, Qt::LeftButton);
    // The button stays down for as long as the reading goes on.
    EXPECT_TRUE(button->isDown());
    EXPECT_EQ(speech.spoken(), QStringList{u"¿Segunda, Sr. Ruiz?"_qs});
    EXPECT_EQ(marked(), u"¿Segunda, Sr. Ruiz?");
    // Each finished sentence moves the mark and the voice to the next one.
    speech.finishSpeaking();
    EXPECT_EQ(marked(), u"¡Tercera!");
    speech.finishSpeaking();
    EXPECT_EQ(marked(), u"Pi es 3.14.");
    EXPECT_EQ(speech.spoken(),
              (QStringList{u"¿Segunda, Sr. Ruiz?"_qs, u"¡Tercera!"_qs, u"Pi es 3.14."_qs}));
    // The student's caret never moved.
    EXPECT_EQ(viewer->SelectionStart(), caret);
    EXPECT_EQ(viewer->SelectionLength(), 0);

    speech.finishSpeaking();
    EXPECT_EQ(marked(), QString()) << "the end of the note ends the reading";
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(speech.spoken().size(), 3);
}

TEST_F(Speaking, ReadsOnlyTheSelectionAndTheSameCommandStops) {
    start(u"Uno. Dos. Tres."_qs);
    // Start 5 with length 4 selects exactly Dos. in Uno. Dos. Tres., so the reading stops there
    // and Tres. is never spoken.
    viewer->SetSelectionStart(5);
    viewer->SetSelectionLength(4);
    QTest::qWait(0);
    pressCtrlR();
    EXPECT_EQ(speech.spoken(), QStringList{u"Dos."_qs});
    EXPECT_EQ(viewer->SelectedText(), u"Dos.");
    // Pressing the same shortcut a second time stops the reading and clears the mark, but keeps
    // the selection.
    pressCtrlR();
    EXPECT_FALSE(speech.isSpeaking());
    EXPECT_EQ(marked(), QString());
    EXPECT_EQ(viewer->SelectedText(), u"Dos.");
}

TEST_F(Speaking, AfterALookUpReadingStartsAtTheClickedWordAndGoesOn) {
    start(u"Uno. La célula vive. Fin."_qs);
    clickOn(u"célula"_qs);
    // The look-up leaves the clicked word selected. Unlike a selection made by hand, reading then
    // starts at that word, mid-sentence, and carries on to the end of the note.
    ASSERT_EQ(viewer->SelectedText(), u"célula");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(speech.spoken().last(), u"célula vive.");
    speech.finishSpeaking();
    EXPECT_EQ(speech.spoken().last(), u"Fin.");
    EXPECT_EQ(viewer->SelectedText(), u"célula");
}

TEST_F(Speaking, EscapeOnlyStopsTheReadingAndAnotherNoteOrWordStopsIt) {
    // A second note in the same topic, so that choosing it from the file list can be tested while
    // a reading runs.
    tree.addFile(u"Resumenes/Historia/Tema 1/otra.txt"_qs, "Otra nota.");
    start(u"Una frase. Otra frase."_qs);
    auto *about = child<QFrame>("Frame1");
    ASSERT_TRUE(about->isVisible()) << "the About panel shows at start";

    pressCtrlR();
    ASSERT_TRUE(speech.isSpeaking());
    QTest::keyClick(&edit(), Qt::Key_Escape);
    EXPECT_FALSE(speech.isSpeaking());
    EXPECT_EQ(marked(), QString());
    EXPECT_TRUE(about->isVisible()) << "while reading Escape stops the reading only";
    speech.finishSpeaking();
    EXPECT_EQ(speech.spoken().size(), 1) << "a stopped reading never goes on";

    pressCtrlR();
    ASSERT_TRUE(speech.isSpeaking());
    // Choosing another file stops the reading and clears its mark.
    clickFile(child<QListWidget>("File1"), u"otra.txt"_qs);
    EXPECT_FALSE(speech.isSpeaking());
    EXPECT_EQ(marked(), QString());

    // Puts the caret back at the start of the newly loaded note, Otra nota., before reading again.
    viewer->SetSelectionStart(0);
    pressCtrlR();
    ASSERT_EQ(speech.spoken().last(), u"Otra nota.");
    clickOn(u"nota"_qs);
    EXPECT_EQ(speech.spoken().last(), u"nota") << "the look-up replaces the reading";
    EXPECT_EQ(marked(), QString());
    speech.finishSpeaking();
    // There is one spoken entry for each reading started, plus the looked-up word; finishing the
    // word starts no new reading.
    EXPECT_EQ(speech.spoken().size(), 4);
}

TEST_F(Speaking, WithSpeechOffReadingAloudIsDisabledAndSaysWhy) {
    start(u"Una frase."_qs);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), u"Leer en voz alta (Ctrl+R)");
    // A reading is under way when speech turns off, so turning off also has to clear the mark.
    pressCtrlR();
    speech.turnOff();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), u"No hay voz instalada");
    EXPECT_EQ(marked(), QString());
    // With speech off, the shortcut speaks nothing.
    pressCtrlR();
    EXPECT_EQ(speech.spoken().size(), 1);
}

TEST_F(Speaking, WithoutTheSpeechModuleTheProgramStartsAndLooksWordsUp) {
    // A speech service rooted in an empty folder finds no speech module. The services are replaced
    // before the form starts.
    TempTree noModules;
    QtSpeech noSpeech(noModules.root());
    otherServices.emplace(Services{sound, editor, printer, questions, quitter, noSpeech});
    start(u"La célula y el magma."_qs);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), u"No hay voz instalada");
    clickOn(u"magma"_qs);
    EXPECT_EQ(module1.LookupWord, u"magma");
    clickOn(u"célula"_qs);
    // Recordings still play without a voice.
    EXPECT_EQ(sound.played(), QStringList{media(u"sonidospalabras/célula.wav"_qs)});
    pressCtrlR();
    EXPECT_EQ(edit().extraSelections().size(), 0);
}

// Opens the viewer's context menu as a right click does and, once it shows,
// hands it to the test, which must close it or trigger an entry.
void useContextMenu(QTextEdit &text, const std::function<void(QMenu &)> &use) {
    // Set inside the timer callback, so the check after sendEvent proves the menu was actually
    // found and used.
    bool used = false;
    // sendEvent returns only after the menu closes, so this zero-delay call runs while the menu is
    // the active popup.
    QTimer::singleShot(0, &text, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        used = true;
        use(*menu);
        // Closes a menu that the callback left open, so that sendEvent can return.
        if (menu->isVisible())
            menu->close();
    });
    const QPoint at(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, text.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(text.viewport(), &event);
    EXPECT_TRUE(used);
}

// Returns the first action whose text matches exactly. On a miss it records a non-fatal failure
// and returns nullptr.
QAction *entry(const QMenu &menu, const QString &text) {
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return nullptr;
}

TEST_F(Speaking, TheContextMenuReadsAloudAndKeepsTheChosenSpeed) {
    TempTree settingsFolder;
    // Settings go to a temporary folder, so the stored speed neither reads nor changes the user's
    // own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.root());
    QSettings(u"Pluvarin"_qs, u"Pluvarin"_qs).setValue(u"lectura/velocidad"_qs, u"lenta"_qs);
    start(u"Una frase. Otra."_qs);
    // rates() lists each rate given to the speech service. The stored lenta maps to -0.4 and
    // rápida to 0.4.
    ASSERT_FALSE(speech.rates().isEmpty());
    EXPECT_EQ(speech.rates().last(), -0.4) << "the kept speed applies from the start";

    useContextMenu(edit(), [](QMenu &menu) {
        QMenu *speeds = entry(menu, u"Velocidad de lectura"_qs)->menu();
        ASSERT_NE(speeds, nullptr);
        QStringList names;
        // A trailing * marks the checked speed, so the expected list shows exactly one chosen
        // entry.
        for (QAction *action : speeds->actions())
            names.append(action->text() + (action->isChecked() ? u"*"_qs : QString()));
        EXPECT_EQ(names, (QStringList{u"lenta*"_qs, u"normal"_qs, u"rápida"_qs}));
        entry(*speeds, u"rápida"_qs)->trigger();
    });
    EXPECT_EQ(speech.rates().last(), 0.4);
    // The chosen speed is written back under the same key.
    EXPECT_EQ(QSettings(u"Pluvarin"_qs, u"Pluvarin"_qs).value(u"lectura/velocidad"_qs),
              u"rápida"_qs);

    // From the menu, reading starts at the caret and speaks the first sentence.
    useContextMenu(edit(), [](QMenu &menu) { entry(menu, u"Leer en voz alta"_qs)->trigger(); });
    EXPECT_EQ(speech.spoken(), QStringList{u"Una frase."_qs});
    // While a reading runs, the same entry shows as checked, and triggering it again stops the
    // reading.
    useContextMenu(edit(), [](QMenu &menu) {
        QAction *read = entry(menu, u"Leer en voz alta"_qs);
        EXPECT_TRUE(read->isChecked()) << "shows that it is reading";
        read->trigger();
    });
    EXPECT_FALSE(speech.isSpeaking());
}

} // namespace
} // namespace pluvarin::testing
