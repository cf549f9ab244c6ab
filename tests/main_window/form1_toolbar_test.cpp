/*
 * Exercises the main window's toolbar through the ReadingTools fixture: the outside-editor button,
 * printing, the panel toggle, quitting and closing, the type size button with its keys and wheel,
 * and keyboard focus. Each test starts the window with named notes through startWith, opens one
 * with open, and presses controls by object name. It then checks what the fixture's recording
 * services (editor, printer, questions, quitter) received. PrintButton swaps in a PdfPrinter by
 * filling otherServices before startWith runs, and the PDF it writes is read back with poppler's
 * pdftotext and pdfimages, which must be installed.
 */
#include "reading_tools_fixture.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>
#include <functional>

namespace pluvarin::testing {
namespace {

using OutsideEditorButton = ReadingTools;
using Opened = RecordingOutsideEditor::Opened;

// editor.opened lists one request per press, each with a kind and an absolute path. The first
// press, made before any note is open, still records a request, of kind RichText with an empty
// path.
TEST_F(OutsideEditorButton, OpensTheNoteLoadedLastByItsAbsolutePath) {
    startWith({{"uno.txt", "Uno"}, {"Con espacios.RTF", "{\\rtf1 Dos}"}});
    // Expected paths are this prefix followed by the file name, so the trailing slash matters.
    const QString topic = notesRoot() + "/Historia/Tema 1/";
    // No note yet: no document to open.
    press("Command1(1)");
    open(u"uno.txt"_qs);
    press("Command1(1)");
    // The uppercase RTF extension and the space in the name still give RichText and the full path,
    // as the third expected entry shows.
    open(u"Con espacios.RTF"_qs);
    press("Command1(1)");
    // Another subject chosen: the note loaded last is still the one opened.
    open(u"uno.txt"_qs);
    auto *combo1 = child<QComboBox>("Combo1");
    combo1->setFocus();
    // Moving Combo1 down one subject replaces the file list with otra.txt only, yet the last press
    // must still open uno.txt, the note loaded last.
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

// answerNoProgram makes the next request fail as if no program handles the file, giving this
// description. The window must tell exactly one message carrying both the fixed text and the
// description, and the note must stay on show.
TEST_F(OutsideEditorButton, WhenNoProgramOpensTheNoteItSaysSoAndWhichKindOfFileItIs) {
    startWith({{"uno.txt", "Uno"}});
    editor.answerNoProgram(u"documento de texto sin formato (text/plain)"_qs);
    open(u"uno.txt"_qs);
    // Ctrl+E reaches the same action as the Command1(1) button.
    QTest::keyClick(&form(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(questions.told().size(), 1);
    EXPECT_TRUE(questions.told()[0].contains(u"No hay ningún programa instalado"_qs));
    EXPECT_TRUE(questions.told()[0].contains(u"documento de texto sin formato (text/plain)"_qs));
    EXPECT_EQ(viewer->PlainText(), "Uno");
}

// Prints into a PDF file, as a printer driver would.
class PdfPrinter final : public Printer {
public:
    explicit PdfPrinter(QString path)
        : m_path(std::move(path)) {}
    // Prints the selection document when one is given and the whole note otherwise. It always
    // reports Printed, so cancel and failure are left to the recording printer.
    Outcome print(const QTextDocument &wholeNote, const QTextDocument *selection) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The PDF output format together with a file name make QPrinter write a file rather than
        // drive a device.
        printer.setOutputFileName(m_path);
        (selection != nullptr ? selection : &wholeNote)->print(&printer);
        return Outcome::Printed;
    }

private:
    QString m_path;
};

// Fixture for the print tests. The recording printer serves most of them, and startPrintingToPdf
// is called in place of startWith when the printed page itself is checked.
class PrintButton : public ReadingTools {
protected:
    // Starts with these notes and a printer that writes the file pdfName of the tree.
    void startPrintingToPdf(const QString &pdfName,
                            const QList<std::pair<QString, QByteArray>> &notes) {
        pdf = tree.path(pdfName);
        // The optional keeps the printer inside the fixture for as long as the fixture lives. It
        // is built here because its path is only known once the test names the file.
        pdfPrinter.emplace(pdf);
        // otherServices is filled before startWith, so the window starts with the PDF printer in
        // the printer slot and the fixture's other recorders in theirs.
        otherServices.emplace(Services{sound, editor, *pdfPrinter, questions, quitter, speech});
        startWith(notes);
    }

    // Absolute path of the PDF inside the fixture's tree, read back by pdfText and pdfPictures.
    QString pdf;
    std::optional<PdfPrinter> pdfPrinter;
};

// Drags the mouse over the viewer's text from one point to another.
void dragOver(QWidget *viewport, QPoint from, QPoint to) {
    // Builds each mouse event with both the viewport position and its global position, and
    // delivers it at once through sendEvent, so no event loop has to run between steps.
    const auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                 Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // The sequence is a press with the left button, then a move to the midpoint and one to the end
    // with the button held, then the release with no buttons held.
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// offeredSelection records, per print, whether the window offered a selection, and printed records
// the text that came out. Only selections the student made by keys, search or drag are offered,
// not those from a word lookup or an index choice.
TEST_F(PrintButton, OffersTheSelectionOnlyWhenTheStudentMadeOne) {
    startWith(
        {{"a.txt", "1.- Mitocondria celular\nCloroplasto vegetal y mitocondria\n2.- Final\n"}});
    open(u"a.txt"_qs);
    QTextEdit *edit = editOf(viewer);
    settle();
    // Presses the print button and pairs the last offered flag with the last printed text.
    const auto printed = [&] {
        press("Command1(3)");
        return std::pair{printer.offeredSelection().back(), printer.printed().back()};
    };
    // Nothing selected: the whole note.
    const auto [offered, whole] = printed();
    EXPECT_FALSE(offered);
    EXPECT_TRUE(whole.startsWith(u"1.- Mitocondria"_qs) && whole.contains(u"2.- Final"_qs))
        << whole.toStdString();
    // A word clicked and looked up is selected, yet not offered.
    const QRect word = edit->cursorRect(QTextCursor(edit->document()));
    // A point 40 pixels right of the start of the first line lands on its text. The click looks
    // the word up and selects it, which the assertion below confirms before checking that nothing
    // is offered.
    clickAt(edit->viewport(), word.center() + QPoint(40, 0));
    settle();
    ASSERT_GT(viewer->SelectionLength(), 0);
    EXPECT_EQ(printed(), std::pair(false, whole));
    // Shift and the arrow keys select what is offered.
    edit->setFocus();
    // Home followed by three Shift+Right selects the first three characters, "1.-".
    QTest::keyClick(edit, Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(printed(), std::pair(true, u"1.-"_qs));
    // A heading chosen from the index is where the student is, not a selection.
    press("Command1(0)");
    chooseWithKeyboard(combo3, 1);
    settle();
    ASSERT_EQ(viewer->SelectedText(), "2.- Final");
    EXPECT_EQ(printed(), std::pair(false, whole));
    // A search match is offered.
    text1->setFocus();
    // Typing into the search box selects the match, and the printed text keeps the note's capital
    // letter, "Clorop".
    QTest::keyClicks(text1, u"clorop"_qs);
    settle();
    EXPECT_EQ(printed(), std::pair(true, u"Clorop"_qs));
    // A drag over the text is offered (one that starts outside the match, which
    // would drag the match away instead).
    const QTextBlock line2 = edit->document()->findBlockByNumber(1);
    QTextCursor start(line2);
    start.setPosition(line2.position() + 12);
    QTextCursor end(line2);
    end.setPosition(line2.position() + 21);
    // The drag starts and ends at the centres of the caret rectangles for those two offsets.
    dragOver(edit->viewport(), edit->cursorRect(start).center(), edit->cursorRect(end).center());
    settle();
    EXPECT_EQ(printed(), std::pair(true, u"vegetal y"_qs));
}

// With Cancel nothing is printed, nothing is told and the selection is left as it was. With Fail
// exactly one message is told.
TEST_F(PrintButton, CancelPrintsNothingAndAFailureIsTold) {
    startWith({{"a.txt", "Primera línea\nSegunda línea"}});
    open(u"a.txt"_qs);
    viewer->SetSelectionStart(15);
    viewer->SetSelectionLength(7);
    // The answer is what the recording printer gives to the next print request.
    printer.answer(RecordingPrinter::Answer::Cancel);
    press("Command1(3)");
    EXPECT_TRUE(printer.printed().isEmpty());
    EXPECT_TRUE(questions.told().isEmpty());
    EXPECT_EQ(viewer->SelectionStart(), 15);
    EXPECT_EQ(viewer->SelectionLength(), 7);

    printer.answer(RecordingPrinter::Answer::Fail);
    press("Command1(3)");
    EXPECT_EQ(questions.told(), QStringList{"No se ha podido imprimir el resumen."});
}

// Three prints happen here: the whole note with no selection, then the selected word once the
// selection is set, then the same word again through Ctrl+P, which must act like the button.
TEST_F(PrintButton, PrintsTheSelectionOrTheWholeNote) {
    startWith({{"a.txt", "Primera línea\nSegunda línea"}});
    open(u"a.txt"_qs);
    press("Command1(3)");
    // Start 15 with length 7 selects the word "Segunda" on the second line, the text the second
    // and third prints must hold.
    viewer->SetSelectionStart(15);
    viewer->SetSelectionLength(7);
    press("Command1(3)");
    QTest::keyClick(&form(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printer.printed(),
              (QStringList{"Primera línea\nSegunda línea", "Segunda", "Segunda"}));
}

// Runs pdftotext with "-" so the text goes to standard output, waiting up to 30 seconds. A missing
// tool is only an EXPECT failure, after which the empty output makes the content checks fail as
// well.
QString pdfText(const QString &path) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
    QProcess process;
    process.start(pdftotext, {path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The selection 21, 11 covers "Cloroplasto". Neither the first line nor the rest of the second
// line may appear, which shows the page holds the selection document alone.
TEST_F(PrintButton, ThePrintedPageHoldsTheSelectedTextAndNothingElse) {
    startPrintingToPdf(u"impreso.pdf"_qs,
                       {{"a.txt", "Mitocondria celular\nCloroplasto vegetal\n"}});
    open(u"a.txt"_qs);
    viewer->SetSelectionStart(21);
    viewer->SetSelectionLength(11);
    press("Command1(3)");

    const QString printed = pdfText(pdf);
    EXPECT_TRUE(printed.contains(u"Cloroplasto"_qs)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"Mitocondria"_qs)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"vegetal"_qs)) << printed.toStdString();
}

// The pictures of a PDF file, one line each, as pdfimages lists them.
QStringList pdfPictures(const QString &path) {
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    EXPECT_FALSE(pdfimages.isEmpty()) << "pdfimages (poppler-utils) is needed";
    QProcess process;
    // "-list" makes pdfimages print a table of the pictures instead of extracting them.
    process.start(pdfimages, {QStringLiteral("-list"), path});
    EXPECT_TRUE(process.waitForFinished(30000));
    // Two heading lines, then one line per picture.
    return QString::fromUtf8(process.readAllStandardOutput())
        .split(u'\n', Qt::SkipEmptyParts)
        .mid(2);
}

// Builds a 40 by 30 PNG in memory and writes it as hex inside an RTF picture group with pngblip,
// picw40 and pich30. The note is then printed to a PDF, and the test checks both the text and that
// exactly one picture of 40 by 30 pixels came out.
TEST_F(PrintButton, AnRtfNotePrintsWithItsPicture) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes into png, whose bytes toHex turns into the hex digits the RTF picture
    // group carries.
    picture.save(&buffer, "PNG");
    startPrintingToPdf(u"con_dibujo.pdf"_qs,
                       {{"dibujo.rtf", "{\\rtf1\\ansi Antes {\\pict\\pngblip\\picw40\\pich30 " +
                                           png.toHex() + "} despues\\par}"}});
    open(u"dibujo.rtf"_qs);
    press("Command1(3)");

    EXPECT_TRUE(pdfText(pdf).contains(u"Antes"_qs));
    const QStringList pictures = pdfPictures(pdf);
    ASSERT_EQ(pictures.size(), 1) << pictures.join(u'\n').toStdString();
    // page num type width height: the picture at its own 40 by 30 pixels.
    const QStringList columns = pictures[0].simplified().split(u' ');
    EXPECT_EQ(columns.mid(3, 2), (QStringList{"40", "30"})) << pictures[0].toStdString();
}

using AboutButton = ReadingTools;

// Command1(4) toggles frame1, which is visible right after start-up.
TEST_F(AboutButton, ShowsOrHidesThePanel) {
    startWith({{"a.txt", "Nota"}});
    ASSERT_TRUE(frame1->isVisible());
    press("Command1(4)");
    EXPECT_FALSE(frame1->isVisible());
    press("Command1(4)");
    EXPECT_TRUE(frame1->isVisible());
}

TEST_F(AboutButton, EscapeHidesThePanelWhereverTheFocusIs) {
    startWith({{"a.txt", "Nota"}});
    // Checks Escape from the search box, a toolbar button and the viewer's text edit. The casts
    // give the initializer list a single element type, and frame1 is shown again at the start of
    // each round.
    for (QWidget *focus :
         {static_cast<QWidget *>(text1), static_cast<QWidget *>(button("Command7")),
          static_cast<QWidget *>(editOf(viewer))}) {
        frame1->show();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(frame1->isVisible()) << focus->objectName().toStdString();
        // Once hidden, Escape leaves it hidden.
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(frame1->isVisible());
    }
}

using Leaving = ReadingTools;

// An answer is queued before each question. No leaves quitter uncalled and the window up, while
// Yes through Ctrl+Q calls quitter once. The later close must succeed without a third question, so
// asked holds exactly two.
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

// The window is put in stacked view with Command2, given a new size with Command7, and given a
// selection. A snapshot of state is taken before the refused close and compared field by field
// afterwards, so No must leave every one of these untouched.
TEST_F(Leaving, ClosingAsksAndNoKeepsTheWindowAsItWas) {
    startWith({{"a.txt", "Nota de prueba"}});
    open(u"a.txt"_qs);
    press("Command2");
    press("Command7");
    viewer->SetSelectionStart(5);
    viewer->SetSelectionLength(2);
    const Form1::State before = form().state();

    questions.queueAnswer(false);
    // close returns false when the close event is ignored, which here follows the No answer.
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
    // The same question as the quit button's, question marks included.
    EXPECT_EQ(questions.asked(),
              (QStringList{"¿Quieres salir del programa?", "¿Quieres salir del programa?"}));
}

using TypeSizeButton = ReadingTools;

// Eleven presses go once round the cycle from 12 back to 12. After each one, the size at position
// 2 of the viewer must equal state's FontSize.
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
    // Ctrl++ steps from 12 to 14, the same step as the button's first press.
    EXPECT_EQ(form().state().FontSize, 14);
    open(u"a.txt"_qs);
    EXPECT_EQ(sizeAt(viewer, 2), 14.0);
}

// The RTF has "Rojo" at fs40, 20 points, in red and "azul" at fs16, 8 points, in blue. One press
// sets both to 14 while each keeps its colour.
TEST_F(TypeSizeButton, SizesAWholeRtfNoteKeepingItsColoursAndTheSelection) {
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;"
        "\\red0\\green0\\blue255;}\\f0\\fs40\\cf1 Rojo \\fs16\\cf2 azul\\par}";
    startWith({{"r.rtf", rtf}});
    open(u"r.rtf"_qs);
    viewer->SetSelectionStart(3);
    viewer->SetSelectionLength(4);
    press("Command7");
    // Position 1 is inside "Rojo" and position 7 is inside "azul".
    for (const auto &[position, colour] : {std::pair{1, QColor(Qt::red)}, {7, QColor(Qt::blue)}}) {
        EXPECT_EQ(sizeAt(viewer, position), 14.0) << position;
        EXPECT_EQ(formatAt(viewer, position).foreground().color(), colour) << position;
    }
    // The selection is not touched.
    EXPECT_EQ(viewer->SelectionStart(), 3);
    EXPECT_EQ(viewer->SelectionLength(), 4);
    // The second viewer is left as it is.
    EXPECT_TRUE(second->PlainText().isEmpty());
}

// A note of numbered lines, long enough to scroll at any type size.
QByteArray numberedLines(int count) {
    // Lines are numbered from 1, each its own text block, so topLine can read a line number from a
    // block number.
    QByteArray text;
    for (int line = 1; line <= count; ++line)
        text += "Línea " + QByteArray::number(line) + " del resumen de historia\n";
    return text;
}

// The number of the line of text shown at the top of the viewer.
int topLine(const RichTextViewer *viewer) {
    // Takes the viewer's inner text edit and the block at point (1, 1) of its viewport. With one
    // block per line, the block number plus 1 is the line number.
    QTextEdit *edit = viewer->findChild<QTextEdit *>();
    return edit->cursorForPosition(QPoint(1, 1)).blockNumber() + 1;
}

// The same 300 lines are tried as a plain note and as an RTF note in which each newline becomes
// \par and fs20 sets 10 points.
TEST_F(TypeSizeButton, TheLineAtTheTopAndTheSelectionStayWhereTheyWere) {
    const QByteArray rtf =
        "{\\rtf1\\ansi\\fs20 " + numberedLines(300).replace("\n", "\\par ") + "}";
    startWith({{"a.txt", numberedLines(300)}, {"b.rtf", rtf}});
    for (const QString &note : {u"a.txt"_qs, u"b.rtf"_qs}) {
        SCOPED_TRACE(note.toStdString());
        open(note);
        settle();
        QTextEdit *edit = editOf(viewer);
        // Scrolling to half the range puts a line past 50 at the top, which is checked below so
        // that a jump back to the start would show.
        edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum() / 2);
        const int top = topLine(viewer);
        ASSERT_GT(top, 50);
        // Selection start 5000 lies far inside the note, so the selection must also survive the
        // size changes.
        viewer->SetSelectionStart(5000);
        viewer->SetSelectionLength(10);
        settle();
        for (int press = 0; press < 4; ++press) {
            QTest::mouseClick(button("Command7"), Qt::LeftButton);
            settle();
            EXPECT_EQ(topLine(viewer), top) << form().state().FontSize;
        }
        // Ctrl+- steps one size back down, and both the top line and the selection must still
        // hold.
        QTest::keyClick(&form(), Qt::Key_Minus, Qt::ControlModifier);
        settle();
        EXPECT_EQ(topLine(viewer), top);
        EXPECT_EQ(viewer->SelectionStart(), 5000);
        EXPECT_EQ(viewer->SelectionLength(), 10);
        // Ctrl+0 sets the size back to 12, so the second note starts from the same size as the
        // first.
        QTest::keyClick(&form(), Qt::Key_0, Qt::ControlModifier);
    }
}

// Every step is checked three ways: state's FontSize, the size at position 1 of the note, and the
// button's tooltip, which quotes the size.
TEST_F(TypeSizeButton, KeysAndTheWheelStepThroughTheSameSizesAndTheTooltipTellsTheSize) {
    startWith({{"a.txt", "Texto"}});
    open(u"a.txt"_qs);
    QWidget *viewport = editOf(viewer)->viewport();
    const auto wheel = [&](int notches) {
        const QPointF at(viewport->rect().center());
        // 120 angle units make one wheel notch, and with Control held the wheel steps the type
        // size.
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &event);
    };
    struct Step {
        const char *what;
        std::function<void()> act;
        qint16 size;
    };
    // Trace from 12: Ctrl++ gives 14, Ctrl+= also steps up to 16, and Ctrl+- goes back to 14.
    // Three notches up give 20, and Ctrl+0 returns to 12. Two notches down stop at 10, the
    // smallest, where Ctrl+- stays, and the button then goes from 10 to 12.
    const Step steps[] = {
        {"Ctrl++", [&] { QTest::keyClick(&form(), Qt::Key_Plus, Qt::ControlModifier); }, 14},
        {"Ctrl+=", [&] { QTest::keyClick(&form(), Qt::Key_Equal, Qt::ControlModifier); }, 16},
        {"Ctrl+-", [&] { QTest::keyClick(&form(), Qt::Key_Minus, Qt::ControlModifier); }, 14},
        {"wheel up 3", [&] { wheel(3); }, 20},
        {"Ctrl+0", [&] { QTest::keyClick(&form(), Qt::Key_0, Qt::ControlModifier); }, 12},
        {"wheel down 2", [&] { wheel(-2); }, 10},
        {"Ctrl+- at the smallest",
         [&] { QTest::keyClick(&form(), Qt::Key_Minus, Qt::ControlModifier); }, 10},
        {"the button", [&] { press("Command7"); }, 12},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(form().state().FontSize, step.size) << step.what;
        EXPECT_EQ(sizeAt(viewer, 1), step.size) << step.what;
        EXPECT_EQ(button("Command7")->toolTip(),
                  QStringLiteral("Tamaño de letra: %1 puntos (Ctrl++ más grande, Ctrl+- más "
                                 "pequeño, Ctrl+0 vuelve a 12)")
                      .arg(step.size))
            << step.what;
    }
    // From 28, Ctrl++ stops at 30 where the button goes round to 10.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&form(), Qt::Key_Plus, Qt::ControlModifier);
    // From the 12 the button left, nine presses reach 30 and the tenth leaves the size there.
    EXPECT_EQ(form().state().FontSize, 30);
}

using Keyboard = ReadingTools;

// Tab from Command7 must visit the toolbar in this order. Backtab from Command1(7) goes back over
// Command1(6) to Command1(4), and Space on that button toggles the panel just like a click.
TEST_F(Keyboard, TabWalksTheToolbarFromLeftToRightAndSpacePressesAButton) {
    startWith({{"a.txt", "Nota"}});
    // Text1, the search box, sits in the tab order between Command1(1) and Command1(5).
    const QStringList toolbar{"Command7",    "Command2",    "Command1(0)", "Command1(1)",
                              "Text1",       "Command1(5)", "Command1(3)", "Command1(4)",
                              "Command1(6)", "Command1(7)"};
    button("Command7")->setFocus(Qt::TabFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < toolbar.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(walked, toolbar);
    ASSERT_EQ(QApplication::focusWidget(), button("Command1(7)"));
    QTest::keyClick(&form(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), button("Command1(6)"));
    QTest::keyClick(&form(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), button("Command1(4)"));
    QTest::keyClick(button("Command1(4)"), Qt::Key_Space);
    EXPECT_FALSE(frame1->isVisible());
}

// Each control is given focus as if by Tab, the window is grabbed as an image, and pixels just
// outside the control are compared with the active palette's highlight colour.
TEST_F(Keyboard, TheFocusedControlHasAFrameInTheHighlightColour) {
    startWith({{"a.txt", "Nota"}});
    settle();
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    for (const char *name : {"Command7", "Text1", "Command1(6)", "Combo1"}) {
        auto *control = child<QWidget>(name);
        control->setFocus(Qt::TabFocusReason);
        settle();
        // The control's rectangle in window coordinates, the same coordinates as the grabbed
        // image.
        const QRect around(control->mapTo(&form(), QPoint(0, 0)), control->size());
        const QImage shot = form().grab().toImage();
        // Two pixels wide, two pixels outside the control, on every side.
        for (const QPoint at : {QPoint(around.center().x(), around.top() - 3),
                                QPoint(around.center().x(), around.top() - 4),
                                QPoint(around.center().x(), around.bottom() + 4),
                                QPoint(around.left() - 3, around.center().y()),
                                QPoint(around.right() + 3, around.center().y())}) {
            if (!shot.rect().contains(at))
                continue; // a frame past the window's edge is not drawn
            EXPECT_EQ(shot.pixelColor(at), highlight) << name << " " << at.x() << "," << at.y();
        }
    }
}

} // namespace
} // namespace pluvarin::testing
