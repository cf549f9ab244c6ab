/*
 * Checks how SetSelectionFontSize and SetSelectionColor spread over a document, and what
 * PrintSelection hands to a RecordingDocumentPrinter. Selections are given in plain CR LF
 * positions, while forEachCharacter walks document positions, where each break counts once; the
 * tests convert where the two differ. The cases cover whole-note, partial and empty selections, a
 * large note, resetting by SetPlainText, and printing the selection or the whole note.
 */
#include "recording_document_printer.h"
#include "viewer_fixture.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <functional>

namespace pluvarin::testing {
namespace {

// The format of each character of text (paragraph breaks aside), as Qt reports it.
void forEachCharacter(QTextDocument &document,
                      const std::function<void(int, const QTextCharFormat &)> &check) {
    // characterCount() includes the document's final paragraph separator, so the loop stops short
    // of it; separators inside the text are skipped because they show no character.
    for (int position = 0; position < document.characterCount() - 1; ++position) {
        if (document.characterAt(position) == QChar::ParagraphSeparator)
            continue;
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        // Selecting one character forward makes charFormat report that character rather than the
        // one before it.
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        check(position, cursor.charFormat());
    }
}

QString threeParagraphs() {
    // In plain positions the first line is 24 characters, and the two CR LF breaks put "Tercera"
    // at 28; in the document it starts at 26.
    return QStringLiteral("Primera línea de la nota\n\nTercera línea, con acentos: áéíóú");
}

void selectAll(RichTextViewer &viewer) {
    viewer.SetSelectionStart(0);
    // The full plain length, CR LF pairs included, reaches the last character.
    viewer.SetSelectionLength(qint32(viewer.PlainText().size()));
}

TEST_F(ViewerTest, WholeDocumentSizeAndColourReachEveryCharacter) {
    viewer.SetPlainText(threeParagraphs());
    selectAll(viewer);
    // With dark green set first, the later black is a real change that must reach each character
    // and also the palette's Text colour.
    viewer.SetSelectionColor(Qt::darkGreen); // another colour first, so black must be set
    selectAll(viewer);
    viewer.SetSelectionFontSize(20);
    viewer.SetSelectionColor(Qt::black);
    viewer.SetSelectionStart(0);
    forEachCharacter(document(), [](int position, const QTextCharFormat &format) {
        EXPECT_EQ(format.font().pointSize(), 20) << position;
        EXPECT_EQ(format.font().family(), QStringLiteral("Arial")) << position;
        EXPECT_EQ(format.foreground().color(), QColor(Qt::black)) << position;
    });
    EXPECT_EQ(edit().palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(viewer.PlainText(), QStringLiteral("Primera línea de la nota\r\n\r\nTercera línea, "
                                                 "con acentos: áéíóú"));
}

TEST_F(ViewerTest, WholeDocumentSizeOverridesSizesOfTheirOwn) {
    viewer.SetPlainText(threeParagraphs());
    viewer.SetSelectionStart(3);
    viewer.SetSelectionLength(4);
    viewer.SetSelectionFontSize(30);
    viewer.SetSelectionColor(QColor(200, 0, 0));
    // No break comes before plain positions 3 to 7, so they match document positions; the rest
    // keeps Arial 12 in black.
    forEachCharacter(document(), [](int position, const QTextCharFormat &format) {
        const bool inside = position >= 3 && position < 7;
        EXPECT_EQ(format.font().pointSize(), inside ? 30 : 12) << position;
        EXPECT_EQ(format.foreground().color(), inside ? QColor(200, 0, 0) : QColor(Qt::black))
            << position;
    });
    selectAll(viewer);
    viewer.SetSelectionFontSize(16);
    viewer.SetSelectionColor(Qt::black);
    forEachCharacter(document(), [](int position, const QTextCharFormat &format) {
        EXPECT_EQ(format.font().pointSize(), 16) << position;
        EXPECT_EQ(format.foreground().color(), QColor(Qt::black)) << position;
    });
}

// Two thousand lines with sizes of their own over most of the note check that a whole-note size
// still reaches every character. The page size must be unchanged, and after events run the first
// block must be laid out again at a height above 22.
TEST_F(ViewerTest, LargeSelectionsAreFormattedWholeAndLaidOutAgain) {
    QString text;
    for (int line = 0; line < 2000; ++line)
        text += QStringLiteral("Línea %1 de una nota larga\n").arg(line);
    viewer.SetPlainText(text);
    viewer.SetSelectionStart(100);
    viewer.SetSelectionLength(30000); // sizes of their own over most of the note
    viewer.SetSelectionFontSize(8);
    viewer.SetSelectionColor(Qt::darkGreen);
    const QSizeF pageSize = document().pageSize();
    selectAll(viewer);
    viewer.SetSelectionFontSize(22);
    viewer.SetSelectionColor(Qt::black);
    viewer.SetSelectionStart(0);
    forEachCharacter(document(), [](int position, const QTextCharFormat &format) {
        ASSERT_EQ(format.font().pointSize(), 22) << position;
        ASSERT_EQ(format.foreground().color(), QColor(Qt::black)) << position;
    });
    EXPECT_EQ(document().pageSize(), pageSize);
    QCoreApplication::processEvents();
    const QTextBlock first = document().firstBlock();
    ASSERT_TRUE(first.layout() && first.layout()->lineCount() > 0);
    EXPECT_GT(first.layout()->boundingRect().height(), 22);
}

TEST_F(ViewerTest, PartialSelectionAfterAWholeDocumentSizeKeepsTheRest) {
    viewer.SetPlainText(threeParagraphs());
    selectAll(viewer);
    viewer.SetSelectionFontSize(20);
    viewer.SetSelectionStart(28); // "Tercera" on the third line
    viewer.SetSelectionLength(7);
    viewer.SetSelectionFontSize(9);
    EXPECT_EQ(viewer.SelectedText(), QStringLiteral("Tercera"));
    const int tercera = document().findBlockByNumber(2).position();
    // Plain 28 is document position 26, the start of block 2, read here as tercera.
    forEachCharacter(document(), [tercera](int position, const QTextCharFormat &format) {
        const bool inside = position >= tercera && position < tercera + 7;
        EXPECT_EQ(format.font().pointSize(), inside ? 9 : 20) << position;
    });
}

// With only a caret the size goes to the format for text typed next, and no character changes from
// 12.
TEST_F(ViewerTest, SizeWithNothingSelectedGoesToTheCaret) {
    viewer.SetPlainText(threeParagraphs());
    viewer.SetSelectionStart(5);
    viewer.SetSelectionFontSize(18);
    EXPECT_EQ(edit().currentCharFormat().font().pointSize(), 18);
    forEachCharacter(document(), [](int position, const QTextCharFormat &format) {
        EXPECT_EQ(format.font().pointSize(), 12) << position;
    });
}

TEST_F(ViewerTest, SetPlainTextResetsToArialTwelveInTheDefaultColour) {
    viewer.SetPlainText(threeParagraphs());
    selectAll(viewer);
    viewer.SetSelectionFontSize(26);
    viewer.SetSelectionStart(2);
    viewer.SetSelectionLength(3);
    viewer.SetSelectionColor(Qt::blue);
    viewer.SetPlainText(QStringLiteral("nueva\nnota"));
    forEachCharacter(document(), [](int position, const QTextCharFormat &format) {
        EXPECT_EQ(format.font().pointSize(), 12) << position;
        EXPECT_EQ(format.font().family(), QStringLiteral("Arial")) << position;
        // No foreground brush is left on any character, so the text shows in the palette's default
        // colour.
        EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush)) << position;
    });
    EXPECT_EQ(viewer.SelectionStart(), 0);
    EXPECT_EQ(viewer.SelectionLength(), 0);
}

// A caret alone prints the whole note; a selection prints just itself. The printed text comes from
// QTextDocument::toPlainText, so breaks are "\n". Plain 22 + 9 covers "ta", two CR LF pairs and
// "Ter", which print as "ta\n\nTer".
TEST_F(ViewerTest, PrintsTheSelectionOrTheWholeNoteInItsSize) {
    RecordingDocumentPrinter printer;
    viewer.SetPlainText(threeParagraphs());
    selectAll(viewer);
    viewer.SetSelectionFontSize(20);
    viewer.SetSelectionStart(0);
    viewer.PrintSelection(printer);
    viewer.SetSelectionStart(8);
    viewer.SetSelectionLength(5);
    viewer.PrintSelection(printer);
    viewer.SetSelectionStart(22);
    viewer.SetSelectionLength(9); // across the empty line
    viewer.PrintSelection(printer);
    ASSERT_EQ(printer.printed().size(), 3);
    EXPECT_EQ(printer.printed()[0].text,
              QStringLiteral("Primera línea de la nota\n\nTercera línea, con acentos: áéíóú"));
    EXPECT_EQ(printer.printed()[0].firstPointSize, 20);
    EXPECT_EQ(printer.printed()[1].text, QStringLiteral("línea"));
    EXPECT_EQ(printer.printed()[1].firstPointSize, 20);
    EXPECT_EQ(printer.printed()[2].text, QStringLiteral("ta\n\nTer"));
    // Printing leaves the viewer alone.
    EXPECT_EQ(viewer.SelectionStart(), 22);
    EXPECT_EQ(viewer.SelectionLength(), 9);
}

TEST_F(ViewerTest, PrintingAnEmptyViewerPrintsAnEmptyDocument) {
    RecordingDocumentPrinter printer;
    viewer.SetPlainText(QString());
    viewer.PrintSelection(printer);
    // Even an empty note gives one print of an empty document.
    ASSERT_EQ(printer.printed().size(), 1);
    EXPECT_EQ(printer.printed()[0].text, QString());
}

} // namespace
} // namespace pluvarin::testing
