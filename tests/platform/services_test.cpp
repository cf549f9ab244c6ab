/*
 * Tests the Qt-backed services of the platform layer: yes/no questions and messages, quitting,
 * sound playback, printing, handing notes to an outside editor, and reporting module files that
 * cannot be used. Modal dialogs are answered by queueing a zero-delay timer before the blocking
 * call. The timer's lambda then runs inside the dialog's own event loop and reaches the dialog
 * through QApplication::activeModalWidget. Process-wide state (PATH, an environment variable,
 * standard error) is changed per case and then put back or reset. Several tests end by running the
 * event loop briefly and checking that no top-level widget is left over.
 */
#include "platform/qt_services.h"
#include "platform/translations.h"
#include "qstring_printer.h"
#include "support/temp_tree.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

// Both calls are expected to succeed. The box is then inspected without being shown, and button
// texts are compared with '&' removed so that a keyboard mnemonic does not affect the match.
TEST(QtQuestions, TheBoxHasSpanishYesAndNoWithYesTheDefaultAndNoIcon) {
    ASSERT_TRUE(installSpanishTranslations(*qApp));
    ASSERT_TRUE(installSpanishTranslations(*qApp)); // a second call changes nothing

    const std::unique_ptr<QMessageBox> box = makeYesNoBox(u"Quieres salir del programa"_qs);
    ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
    ASSERT_NE(box->button(QMessageBox::No), nullptr);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text().remove(u'&'), u"Sí");
    EXPECT_EQ(box->button(QMessageBox::No)->text().remove(u'&'), u"No");
    // defaultButton returns a QPushButton pointer, so it is cast to QAbstractButton to compare
    // with what button() returns.
    EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->windowTitle(), u"Pluvarin");
    EXPECT_EQ(box->text(), u"Quieres salir del programa");
}

// Each pass queues a click on one button and expects askYesNo to return true for Yes and false for
// No.
TEST(QtQuestions, AnswersWhatTheUserClicks) {
    QtQuestions questions;
    for (const auto &[button, expected] :
         {std::pair{QMessageBox::Yes, true}, {QMessageBox::No, false}}) {
        // The box is modal: answer it from the event loop it runs.
        QTimer::singleShot(0, qApp, [button = button] {
            // The box exists only while askYesNo runs its modal loop, which is when the zero-delay
            // timer fires.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(button)->click();
        });
        EXPECT_EQ(questions.askYesNo(u"¿Seguro?"_qs), expected);
    }
}

// The text and the number of buttons are recorded inside the timer, while the box is still open.
// Escape is the only input sent, so it alone must end tell.
TEST(QtQuestions, TellsInABoxWithOneButtonThatEscapeCloses) {
    QtQuestions questions;
    QString shown;
    int buttons = 0;
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        buttons = int(box->buttons().size());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    questions.tell(u"No se ha podido imprimir el resumen."_qs);
    EXPECT_EQ(shown, "No se ha podido imprimir el resumen.");
    EXPECT_EQ(buttons, 1);
}

// A window that, like the main window, asks before closing unless the program is quitting.
class AskingWindow final : public QWidget {
public:
    // Holds the quitter by reference, so the quitter must outlive the window, as it does in the
    // test below.
    explicit AskingWindow(const Quitter &quitter)
        : m_quitter(quitter) {}
    int refusals = 0;

protected:
    // Accepting lets the close go ahead. Ignoring makes QWidget::close return false and leaves the
    // window shown. Each refusal is counted so the test can tell whether the window was asked
    // again.
    void closeEvent(QCloseEvent *event) override {
        if (m_quitter.isQuitting())
            return event->accept();
        ++refusals;
        event->ignore();
    }

private:
    const Quitter &m_quitter;
};

// The refusal count staying at 1 after quitting shows the asking window closed without refusing a
// second time, and the plain popup closed too.
TEST(QtQuitter, ClosesEveryWindowWithoutAskingAndLeavesTheEventLoop) {
    QtQuitter quitter;
    AskingWindow main(quitter);
    QWidget popup;
    main.show();
    popup.show();
    EXPECT_FALSE(main.close()); // before quitting the window refuses
    EXPECT_EQ(main.refusals, 1);
    EXPECT_FALSE(quitter.isQuitting());

    // Queued so that quitNow runs inside exec below, where leaving the event loop can be observed.
    QTimer::singleShot(0, qApp, [&quitter] { quitter.quitNow(); });
    // If quitNow fails to leave the loop, this timer ends it with code 1 after ten seconds, so the
    // check on exec's result fails instead of the run hanging.
    QTimer::singleShot(10'000, qApp, [] { QCoreApplication::exit(1); }); // guards against a hang
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(quitter.isQuitting());
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(main.refusals, 1);
}

// Lets the sounds that were started load (or fail to) and play a while.
void runEventLoopBriefly() {
    // After 300 milliseconds the timer ends the loop with code 0; the result of exec is not
    // checked.
    QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// PLUVARIN_SOURCE_DIR is a string literal from the build, joined to the relative path by
// adjacent-literal concatenation.
const QString kRecording = QStringLiteral(PLUVARIN_SOURCE_DIR "/data/sonidospalabras/roma.wav");

TEST(QtSoundPlayer, LoadsItsModuleOnlyForAnExistingFileAndSurvivesAnyFile) {
    testing::TempTree tree;
    // roto.wav starts like a RIFF file but holds no wave structure after that.
    tree.addFile(u"roto.wav"_qs, "RIFF not really a wave");
    // A valid wave of a tenth of a second of silence, started again while it plays.
    const quint32 samples = 800;
    // Copies the four bytes of the value in the order the host stores them.
    const auto little32 = [](quint32 value) {
        return QByteArray(reinterpret_cast<const char *>(&value), 4);
    };
    // The RIFF size counts everything after its own field: 4 bytes of WAVE, 8 of the fmt chunk
    // header, 16 of its body and 8 of the data chunk header make 36, plus the 800 sample bytes,
    // giving 836.
    QByteArray wave = "RIFF" + little32(36 + samples) + "WAVEfmt " + little32(16);
    // Format tag 1 (integer PCM) and one channel as two 16-bit fields, then 8000 samples a second
    // and, at one byte per sample, 8000 bytes a second.
    wave += QByteArray("\x01\x00\x01\x00", 4) + little32(8000) + little32(8000);
    // Block size of 1 byte and 8 bits per sample; at 8000 a second, the 800 samples last a tenth
    // of a second.
    wave += QByteArray("\x01\x00\x08\x00", 4) + "data" + little32(samples);
    // 0x80 is the midpoint of unsigned 8-bit samples, so every sample is silence.
    wave.append(QByteArray(samples, '\x80'));
    tree.addFile(u"Silencio.wav"_qs, wave);

    // The module the build places in the program folder.
    QtSoundPlayer player(QStringLiteral(PLUVARIN_PROGRAM_DIR));
    // A path that does not exist is expected to leave the sound module unloaded.
    player.play(tree.path(u"falta.wav"_qs));
    EXPECT_FALSE(player.hasSoundModule()) << "a missing file loads no audio library";
    // A file that exists, even one that is not a valid wave, is enough to load the module.
    player.play(tree.path(u"roto.wav"_qs));
    EXPECT_TRUE(player.hasSoundModule());
    // The name differs in case from the Silencio.wav written above. It is played twice so the
    // second call arrives while the first may still be sounding.
    player.play(tree.path(u"silencio.WAV"_qs));
    player.play(tree.path(u"silencio.WAV"_qs));
    player.play(kRecording);
    player.play(tree.path(u"falta.wav"_qs)); // stops the recording
    runEventLoopBriefly();
    // The recording again, named in upper case, then given time to play.
    player.play(QStringLiteral(PLUVARIN_SOURCE_DIR "/data/sonidospalabras/ROMA.WAV"));
    runEventLoopBriefly();
    EXPECT_TRUE(player.hasSoundModule());
    // Playing sounds must leave no top-level widget behind.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

// The print dialog opens over the window; Escape closes it and nothing is
// printed. It offers the selection only when there is one, and then chooses it.
TEST(QtPrinter, TheDialogOffersTheSelectionOnlyWhenThereIsOneAndEscapePrintsNothing) {
    const QTextDocument whole(u"Fotosíntesis y respiración"_qs);
    const QTextDocument selection(u"Fotosíntesis"_qs);
    QtPrinter printer(QStringLiteral(PLUVARIN_PROGRAM_DIR));
    // Runs once with a selection and once without. The cast gives the null pointer the same type
    // as the other element, so the braced list has a single element type.
    for (const QTextDocument *selected :
         {&selection, static_cast<const QTextDocument *>(nullptr)}) {
        SCOPED_TRACE(selected != nullptr ? "with a selection" : "without a selection");
        bool seen = false;
        bool offersSelection = false;
        bool selectionChosen = false;
        // If no print dialog is open when the timer fires, seen stays false and the expectation
        // below fails.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            seen = true;
            offersSelection = dialog->testOption(QAbstractPrintDialog::PrintSelection);
            // Recorded before Escape: with a selection, the dialog is expected to have it
            // preselected as the print range.
            selectionChosen = dialog->printer()->printRange() == QPrinter::Selection;
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // Escape cancels the dialog, so print reports Cancelled and nothing reaches a printer.
        EXPECT_EQ(printer.print(whole, selected), Printer::Outcome::Cancelled);
        EXPECT_TRUE(seen);
        EXPECT_EQ(offersSelection, selected != nullptr);
        EXPECT_EQ(selectionChosen, selected != nullptr);
    }
    // Showing the dialog needs the print module, so it has been loaded by now.
    EXPECT_TRUE(printer.hasPrintModule());
    runEventLoopBriefly();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

// The desktop's tools as small scripts, alone on PATH: xdg-mime answers the
// given program (or nothing), xdg-open writes the path it was given beside itself.
class DesktopTools {
public:
    DesktopTools(bool withLauncher, const QByteArray &registeredProgram) {
        if (withLauncher)
            write(u"xdg-open"_qs, "#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/opened\"\n");
        write(u"xdg-mime"_qs, "#!/bin/sh\nprintf '" + registeredProgram + "'\n");
        m_path = qgetenv("PATH");
        qputenv("PATH", m_tools.root().toLocal8Bit());
    }
    ~DesktopTools() { qputenv("PATH", m_path); }
    Q_DISABLE_COPY_MOVE(DesktopTools)

    // What xdg-open was given, waiting up to the given time for it to run.
    QString opened(int milliseconds = 5000) const {
        // Polls every 50 milliseconds, with QTest::qWait processing events in between, until the
        // file appears or the time runs out. An absent file gives an empty string.
        for (int waited = 0; waited < milliseconds && !QFile::exists(m_tools.path(u"opened"_qs));
             waited += 50)
            QTest::qWait(50);
        QFile file(m_tools.path(u"opened"_qs));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    void write(const QString &name, const QByteArray &script) {
        m_tools.addFile(name, script);
        // Owner read and execute only, which is enough for the shell to run the script.
        QFile::setPermissions(m_tools.path(name), QFile::ReadOwner | QFile::ExeOwner);
    }
    testing::TempTree m_tools;
    QByteArray m_path;
};

// The note's folder name holds a space, so the last case also checks that the path reaches
// xdg-open as one argument.
TEST(QtOutsideEditor, OpensTheNoteOnlyWhenAProgramIsRegisteredForItsType) {
    testing::TempTree notes;
    notes.addFile(u"Tema 1/nota.txt"_qs, "Texto");
    const QString note = notes.path(u"Tema 1/nota.txt"_qs);
    QtOutsideEditor editor;
    {
        SCOPED_TRACE("no program registered");
        // xdg-mime prints nothing, so open is expected to return NoProgram naming the text/plain
        // type. The short 500-millisecond wait only confirms that xdg-open was not run.
        DesktopTools tools(true, "");
        const std::optional<OutsideEditor::NoProgram> none =
            editor.open(OutsideEditor::Kind::PlainText, note);
        ASSERT_TRUE(none.has_value());
        EXPECT_TRUE(none->fileType.contains(u"text/plain"_qs)) << none->fileType.toStdString();
        EXPECT_TRUE(tools.opened(500).isEmpty());
    }
    {
        SCOPED_TRACE("no launcher");
        // A program is registered but xdg-open is missing from PATH, and this is still expected to
        // give NoProgram.
        DesktopTools tools(false, "org.example.Editor.desktop");
        EXPECT_TRUE(editor.open(OutsideEditor::Kind::PlainText, note).has_value());
    }
    {
        SCOPED_TRACE("a program registered");
        DesktopTools tools(true, "org.example.Editor.desktop");
        // An empty optional means the note was handed on, and xdg-open must have received its full
        // path.
        EXPECT_FALSE(editor.open(OutsideEditor::Kind::PlainText, note).has_value());
        EXPECT_EQ(tools.opened(), note);
    }
}

// A folder holding the modules of both services as one file, copied under their names.
void placeModules(const testing::TempTree &folder, const QString &moduleFile) {
    // The same library file is copied under both module names, so the sound player and the printer
    // each find it.
    for (const QString &name : {u"pluvarin_sound.so"_qs, u"pluvarin_print.so"_qs})
        ASSERT_TRUE(QFile::copy(moduleFile, folder.path(name)));
}

// A missing, broken or stale module is never used: sound and printing go on
// without it, and one line on standard error says which module and why.
TEST(ProgramModules, AModuleThatIsMissingBrokenOrFromAnotherBuildIsReportedAndNotUsed) {
    // A module file is copied if one is given; otherwise junk bytes, if any, are written under
    // both names; with neither, the folder stays empty. why is a fragment that each standard-error
    // line must contain.
    struct Case {
        const char *what;
        QString moduleFile; // empty: no module file
        QByteArray junk;    // written as the modules when there is no module file
        QString why;
    };
    // For a file that is not a library, only the common name prefix is checked, so any wording of
    // the reason passes.
    const Case cases[] = {
        {"missing", {}, {}, u"no está"_qs},
        {"not a library", {}, "not a library", u"pluvarin_"_qs},
        {"without a version",
         QStringLiteral(STALE_MODULES_DIR "/stale_none/stale_module_none.so"),
         {},
         u"otra versión"_qs},
        {"of another version",
         QStringLiteral(STALE_MODULES_DIR "/stale_old/stale_module_old.so"),
         {},
         u"otra versión"_qs},
    };
    QTextDocument document(u"Fotosíntesis"_qs);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempTree folder;
        if (!c.moduleFile.isEmpty())
            placeModules(folder, c.moduleFile);
        else if (!c.junk.isEmpty())
            for (const QString &name : {u"pluvarin_sound.so"_qs, u"pluvarin_print.so"_qs})
                folder.addFile(name, c.junk);
        // The stale modules set this variable when one of their entry points runs, so it is
        // cleared before each case and checked afterwards.
        qunsetenv("PLUVARIN_STALE_MODULE_USED");

        ::testing::internal::CaptureStderr();
        QtSoundPlayer player(folder.root());
        player.play(kRecording);
        // Loading is tried once per player, so the second play adds no second line.
        player.play(kRecording); // tried once: one line for the whole run
        QtPrinter printer(folder.root());
        // Without a usable print module, printing reports Failed; the second print is also
        // expected to add no line.
        EXPECT_EQ(printer.print(document, nullptr), Printer::Outcome::Failed);
        printer.print(document, nullptr);
        const QStringList lines = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr())
                                      .split(u'\n', Qt::SkipEmptyParts);

        EXPECT_FALSE(player.hasSoundModule());
        EXPECT_FALSE(printer.hasPrintModule());
        EXPECT_FALSE(qEnvironmentVariableIsSet("PLUVARIN_STALE_MODULE_USED"));
        // Exactly one line per module across both calls each: the sound line first, then the print
        // line, since the player is made first.
        ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
        EXPECT_TRUE(lines[0].contains(u"pluvarin_sound"_qs) && lines[0].contains(c.why) &&
                    lines[0].contains(u"sin sonido"_qs))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[1].contains(u"pluvarin_print"_qs) && lines[1].contains(c.why) &&
                    lines[1].contains(u"sin imprimir"_qs))
            << lines[1].toStdString();
    }
    // Lets queued work finish before checking that nothing was left on screen.
    runEventLoopBriefly();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

} // namespace
} // namespace pluvarin
