#include "reading_tools_fixture.h"

#include <QCloseEvent>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>

namespace pluvarin::testing {
namespace {

using OutsideEditorButton = ReadingTools;
using Opened = RecordingOutsideEditor::Opened;

TEST_F(OutsideEditorButton, OpensTheNoteLoadedLastByItsAbsolutePath) {
    startWith({{"uno.txt", "Uno"}, {"Con espacios.RTF", "{\\rtf1 Dos}"}});
    const QString topic = notesRoot() + "/Historia/Tema 1/";
    // No note yet: no document to open.
    press("Command1(1)");
    open(u"uno.txt"_qs);
    press("Command1(1)");
    open(u"Con espacios.RTF"_qs);
    press("Command1(1)");
    // Another subject chosen: the note loaded last is still the one opened.
    open(u"uno.txt"_qs);
    auto *combo1 = child<QComboBox>("Combo1");
    combo1->setFocus();
    QTest::keyClick(combo1, Qt::Key_Down);
    ASSERT_EQ(combo1->currentText(), "Zoología");
    ASSERT_EQ(itemsOf(file1), QStringList{"otra.txt"});
    press("Command1(1)");

    EXPECT_EQ(editor.opened(),
              (QList<Opened>{{OutsideEditor::Kind::RichText, QString()},
                             {OutsideEditor::Kind::PlainText, topic + "uno.txt"},
                             {OutsideEditor::Kind::RichText, topic + "Con espacios.RTF"},
                             {OutsideEditor::Kind::PlainText, topic + "uno.txt"}}));
}

using PrintButton = ReadingTools;

TEST_F(PrintButton, PrintsTheSelectionOrTheWholeNote) {
    startWith({{"a.txt", "Primera línea\nSegunda línea"}});
    open(u"a.txt"_qs);
    press("Command1(3)");
    viewer->SetSelectionStart(15);
    viewer->SetSelectionLength(7);
    press("Command1(3)");
    QTest::keyClick(&form(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printer.printed(),
              (QStringList{"Primera línea\nSegunda línea", "Segunda", "Segunda"}));
}

// Prints into a PDF file, as a printer driver would.
class PdfPrinter final : public Printer {
public:
    explicit PdfPrinter(QString path)
        : m_path(std::move(path)) {}
    void print(const QTextDocument &document) override {
        QPdfWriter writer(m_path);
        document.print(&writer);
    }

private:
    QString m_path;
};

QString pdfText(const QString &path) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
    QProcess process;
    process.start(pdftotext, {path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(PrintButton, ThePrintedPageHoldsTheSelectedTextAndNothingElse) {
    tree.addFile(QLatin1String(kTopic) + "a.txt", "Mitocondria celular\nCloroplasto vegetal\n");
    const QString pdf = tree.path(u"impreso.pdf"_qs);
    PdfPrinter pdfPrinter(pdf);
    Services printing{sound, editor, pdfPrinter, questions, quitter, speech};
    Form1 form(tree.root(), module1, printing, QSizeF(kScreenWidthTwips, kScreenHeightTwips));
    ASSERT_FALSE(form.Form_Load().has_value());
    form.show();
    clickFile(form.findChild<QListWidget *>(u"File1"_qs), u"a.txt"_qs);
    auto *shown = form.findChild<RichTextViewer *>(u"RichTextBox1"_qs);
    shown->SetSelectionStart(21);
    shown->SetSelectionLength(11);
    QTest::mouseClick(form.findChild<QPushButton *>(u"Command1(3)"_qs), Qt::LeftButton);

    const QString printed = pdfText(pdf);
    EXPECT_TRUE(printed.contains(u"Cloroplasto"_qs)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"Mitocondria"_qs)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"vegetal"_qs)) << printed.toStdString();
}

using AboutButton = ReadingTools;

TEST_F(AboutButton, ShowsOrHidesThePanel) {
    startWith({{"a.txt", "Nota"}});
    ASSERT_TRUE(frame1->isVisible());
    press("Command1(4)");
    EXPECT_FALSE(frame1->isVisible());
    press("Command1(4)");
    EXPECT_TRUE(frame1->isVisible());
}

using Leaving = ReadingTools;

TEST_F(Leaving, TheQuitButtonAsksAndYesEndsWithoutASecondQuestion) {
    startWith({{"a.txt", "Nota"}});
    questions.queueAnswer(false);
    press("Command1(6)");
    EXPECT_EQ(quitter.calls(), 0);
    EXPECT_TRUE(form().isVisible());

    questions.queueAnswer(true);
    QTest::keyClick(&form(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quitter.calls(), 1);
    // The program ending closes the window without asking again.
    EXPECT_TRUE(form().close());
    EXPECT_EQ(questions.asked(),
              (QStringList{"¿Quieres salir del programa?", "¿Quieres salir del programa?"}));
}

TEST_F(Leaving, ClosingAsksAndNoKeepsTheWindowAsItWas) {
    startWith({{"a.txt", "Nota de prueba"}});
    open(u"a.txt"_qs);
    press("Command2");
    press("Command7");
    viewer->SetSelectionStart(5);
    viewer->SetSelectionLength(2);
    const Form1::State before = form().state();

    questions.queueAnswer(false);
    EXPECT_FALSE(form().close());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(quitter.calls(), 0);
    const Form1::State &after = form().state();
    EXPECT_EQ(after.NoteFileName, before.NoteFileName);
    EXPECT_EQ(after.ViewMode, before.ViewMode);
    EXPECT_EQ(after.FontSize, before.FontSize);
    EXPECT_EQ(viewer->PlainText(), "Nota de prueba");
    EXPECT_EQ(viewer->SelectionStart(), 5);
    EXPECT_EQ(viewer->SelectionLength(), 2);
    EXPECT_TRUE(second->isVisible());

    questions.queueAnswer(true);
    EXPECT_TRUE(form().close());
    EXPECT_EQ(quitter.calls(), 1);
    EXPECT_EQ(questions.asked(),
              (QStringList{"Quieres salir del programa", "Quieres salir del programa"}));
}

using TypeSizeButton = ReadingTools;

TEST_F(TypeSizeButton, EachPressSizesTheShownNoteAndElevenComeBackToTwelve) {
    // The order of the sizes is the pure rule's table; here each press must
    // reach the note on show.
    startWith({{"a.txt", "Texto"}});
    open(u"a.txt"_qs);
    for (int press = 0; press < 11; ++press) {
        QTest::mouseClick(button("Command7"), Qt::LeftButton);
        EXPECT_EQ(sizeAt(viewer, 2), double(form().state().FontSize)) << press;
    }
    EXPECT_EQ(form().state().FontSize, 12);
    // With nothing loaded the size still advances, and the next note takes it.
    QTest::keyClick(&form(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(form().state().FontSize, 14);
    open(u"a.txt"_qs);
    EXPECT_EQ(sizeAt(viewer, 2), 14.0);
}

TEST_F(TypeSizeButton, SizesAWholeRtfNoteKeepingItsColoursWithTheCaretAtTheStart) {
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;"
        "\\red0\\green0\\blue255;}\\f0\\fs40\\cf1 Rojo \\fs16\\cf2 azul\\par}";
    startWith({{"r.rtf", rtf}});
    open(u"r.rtf"_qs);
    viewer->SetSelectionStart(3);
    viewer->SetSelectionLength(4);
    press("Command7");
    for (const auto &[position, colour] : {std::pair{1, QColor(Qt::red)}, {7, QColor(Qt::blue)}}) {
        EXPECT_EQ(sizeAt(viewer, position), 14.0) << position;
        EXPECT_EQ(formatAt(viewer, position).foreground().color(), colour) << position;
    }
    EXPECT_EQ(viewer->SelectionStart(), 0);
    EXPECT_EQ(viewer->SelectionLength(), 0);
    // The second viewer is left as it is.
    EXPECT_TRUE(second->PlainText().isEmpty());
}

using Keyboard = ReadingTools;

TEST_F(Keyboard, TabWalksTheToolbarFromLeftToRightAndSpacePressesAButton) {
    startWith({{"a.txt", "Nota"}});
    const QStringList toolbar{"Command7",    "Command2",    "Command1(0)", "Command1(1)", "Text1",
                              "Command1(5)", "Command1(3)", "Command1(4)", "Command1(6)"};
    button("Command7")->setFocus(Qt::TabFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < toolbar.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(walked, toolbar);
    ASSERT_EQ(QApplication::focusWidget(), button("Command1(6)"));
    QTest::keyClick(&form(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), button("Command1(4)"));
    QTest::keyClick(button("Command1(4)"), Qt::Key_Space);
    EXPECT_FALSE(frame1->isVisible());
}

} // namespace
} // namespace pluvarin::testing
