#include "platform/qt_services.h"
#include "platform/recording_services.h"
#include "platform/translations.h"
#include "qstring_printer.h"
#include "support/temp_tree.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

TEST(QtQuestions, TheBoxHasSpanishYesAndNoWithYesTheDefaultAndNoIcon) {
    ASSERT_TRUE(installSpanishTranslations(*qApp));
    ASSERT_TRUE(installSpanishTranslations(*qApp)); // a second call changes nothing

    const std::unique_ptr<QMessageBox> box = makeYesNoBox(u"Quieres salir del programa"_qs);
    ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
    ASSERT_NE(box->button(QMessageBox::No), nullptr);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text().remove(u'&'), u"Sí");
    EXPECT_EQ(box->button(QMessageBox::No)->text().remove(u'&'), u"No");
    EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->windowTitle(), u"Pluvarin");
    EXPECT_EQ(box->text(), u"Quieres salir del programa");
}

TEST(QtQuestions, AnswersWhatTheUserClicks) {
    QtQuestions questions;
    for (const auto &[button, expected] :
         {std::pair{QMessageBox::Yes, true}, {QMessageBox::No, false}}) {
        // The box is modal: answer it from the event loop it runs.
        QTimer::singleShot(0, qApp, [button = button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(button)->click();
        });
        EXPECT_EQ(questions.askYesNo(u"¿Seguro?"_qs), expected);
    }
}

// A window that, like the main window, asks before closing unless the program is quitting.
class AskingWindow final : public QWidget {
public:
    explicit AskingWindow(const Quitter &quitter)
        : m_quitter(quitter) {}
    int refusals = 0;

protected:
    void closeEvent(QCloseEvent *event) override {
        if (m_quitter.isQuitting())
            return event->accept();
        ++refusals;
        event->ignore();
    }

private:
    const Quitter &m_quitter;
};

TEST(QtQuitter, ClosesEveryWindowWithoutAskingAndLeavesTheEventLoop) {
    QtQuitter quitter;
    AskingWindow main(quitter);
    QWidget popup;
    main.show();
    popup.show();
    EXPECT_FALSE(main.close()); // before quitting the window refuses
    EXPECT_EQ(main.refusals, 1);
    EXPECT_FALSE(quitter.isQuitting());

    QTimer::singleShot(0, qApp, [&quitter] { quitter.quitNow(); });
    QTimer::singleShot(10'000, qApp, [] { QCoreApplication::exit(1); }); // guards against a hang
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(quitter.isQuitting());
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(main.refusals, 1);
}

// Lets the sounds that were started load (or fail to) and play a while.
void runEventLoopBriefly() {
    QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

const QString kRecording = QStringLiteral(PLUVARIN_SOURCE_DIR "/data/sonidospalabras/roma.wav");

TEST(QtSoundPlayer, LoadsItsModuleOnlyForAnExistingFileAndSurvivesAnyFile) {
    testing::TempTree tree;
    tree.addFile(u"roto.wav"_qs, "RIFF not really a wave");
    // A valid wave of a tenth of a second of silence, played twice: the second stops the first.
    const quint32 samples = 800;
    const auto little32 = [](quint32 value) {
        return QByteArray(reinterpret_cast<const char *>(&value), 4);
    };
    QByteArray wave = "RIFF" + little32(36 + samples) + "WAVEfmt " + little32(16);
    wave += QByteArray("\x01\x00\x01\x00", 4) + little32(8000) + little32(8000);
    wave += QByteArray("\x01\x00\x08\x00", 4) + "data" + little32(samples);
    wave.append(QByteArray(samples, '\x80'));
    tree.addFile(u"Silencio.wav"_qs, wave);

    // The module the build places in the program folder.
    QtSoundPlayer player(QStringLiteral(PLUVARIN_PROGRAM_DIR));
    player.play(tree.path(u"falta.wav"_qs));
    EXPECT_FALSE(player.hasSoundModule()) << "a missing file loads no audio library";
    player.play(tree.path(u"roto.wav"_qs));
    EXPECT_TRUE(player.hasSoundModule());
    player.play(tree.path(u"silencio.WAV"_qs));
    player.play(tree.path(u"silencio.WAV"_qs));
    player.play(kRecording);
    player.play(tree.path(u"falta.wav"_qs)); // stops the recording
    runEventLoopBriefly();
    player.play(QStringLiteral(PLUVARIN_SOURCE_DIR "/data/sonidospalabras/ROMA.WAV"));
    runEventLoopBriefly();
    EXPECT_TRUE(player.hasSoundModule());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

TEST(QtSoundPlayer, WithoutALoadableModulePlaysNothingAndDoesNotFail) {
    testing::TempTree empty;
    testing::TempTree broken;
    broken.addFile(u"pluvarin_sound.so"_qs, "not a library");
    broken.addFile(u"pluvarin_sound.dll"_qs, "not a library");
    for (const QString &folder : {empty.root(), broken.root(), empty.path(u"falta"_qs)}) {
        SCOPED_TRACE(folder.toStdString());
        QtSoundPlayer player(folder);
        player.play(kRecording);
        player.play(kRecording);
        EXPECT_FALSE(player.hasSoundModule());
    }
    runEventLoopBriefly();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

TEST(QtPrinter, WithoutAPrinterPrintsNothingAndShowsNothing) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer; the test would print on it";
    QTextDocument document(u"Fotosíntesis"_qs);
    QtPrinter printer(QStringLiteral(PLUVARIN_PROGRAM_DIR));
    printer.print(document);
    EXPECT_TRUE(printer.hasPrintModule());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

TEST(QtPrinter, WithoutALoadableModulePrintsNothingAndDoesNotFail) {
    testing::TempTree empty;
    testing::TempTree broken;
    broken.addFile(u"pluvarin_print.so"_qs, "not a library");
    broken.addFile(u"pluvarin_print.dll"_qs, "not a library");
    QTextDocument document(u"Fotosíntesis"_qs);
    for (const QString &folder : {empty.root(), broken.root()}) {
        SCOPED_TRACE(folder.toStdString());
        QtPrinter printer(folder);
        printer.print(document);
        printer.print(document);
        EXPECT_FALSE(printer.hasPrintModule());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

TEST(RecordingQuestions, AnswersFromTheQueueThenWithTheDefault) {
    RecordingQuestions questions;
    questions.queueAnswer(false);
    questions.queueAnswer(true);
    EXPECT_FALSE(questions.askYesNo(u"uno"_qs));
    EXPECT_TRUE(questions.askYesNo(u"dos"_qs));
    EXPECT_TRUE(questions.askYesNo(u"tres"_qs));
    questions.answerWhenEmpty(false);
    EXPECT_FALSE(questions.askYesNo(u"cuatro"_qs));
    EXPECT_EQ(questions.asked(), (QStringList{u"uno"_qs, u"dos"_qs, u"tres"_qs, u"cuatro"_qs}));
}

} // namespace
} // namespace pluvarin
