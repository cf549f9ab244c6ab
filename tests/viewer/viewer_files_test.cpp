/*
 * Loads RTF notes from a per-test TempTree into the viewer and checks the text, character formats,
 * tables and tab stops it ends up with. It also reads the viewer's TextRTF back through
 * rtf::readInto, and prints through a RecordingDocumentPrinter. formatAt reads a single
 * character's format at a document position; those positions count a break once, while the
 * viewer's own positions count it as CR LF. Failed loads must leave the current text and caret
 * untouched, and malformed RTF must still load.
 */
#include "recording_document_printer.h"
#include "support/temp_tree.h"
#include "viewer/rtf/rtf_reader.h"
#include "viewer_fixture.h"

#include <QTextCursor>
#include <QTextDocument>

namespace pluvarin::testing {
namespace {

// A small note with a heading, a red bold word and a manual line break.
const QByteArray kNote =
    QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                      "{\\colortbl;\\red255\\green0\\blue0;}\n"
                      "\\f0\\fs24 1.- Introducci\\'f3n\\par\n"
                      "Texto \\cf1\\b rojo\\b0\\cf0  normal\\line segunda\\par\n"
                      "\\fs40 grande}");

// With one character selected forward, charFormat reports that character's own format; with no
// selection it would report the character before the position.
QTextCharFormat formatAt(QTextDocument &document, int position) {
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

// Each test gets a fresh temporary tree for its files.
class ViewerFilesTest : public ViewerTest {
protected:
    TempTree tree;
};

TEST_F(ViewerFilesTest, LoadsAnRtfNoteWithItsFormats) {
    tree.addFile(QStringLiteral("Historia/Nota.RTF"), kNote);
    viewer.SetPlainText(QStringLiteral("anterior"));
    // The file was written as "Historia/Nota.RTF" and is asked for in lower case; the load must
    // still succeed and replace the earlier text.
    ASSERT_TRUE(viewer.LoadRtfFile(tree.path(QStringLiteral("historia/nota.rtf")), 0));
    // \par ends a paragraph with CR LF, while \line becomes a bare "\n" inside the paragraph.
    EXPECT_EQ(viewer.PlainText(),
              QStringLiteral("1.- Introducción\r\nTexto rojo normal\nsegunda\r\ngrande"));
    const qint32 rojo = viewer.FindText(QStringLiteral("rojo"), 0, 100);
    // "1.- Introducción" is 16, plus CR LF, plus "Texto " is 24. In the document the same word
    // starts at 23, hence the separate find.
    ASSERT_EQ(rojo, 24);
    const QTextCharFormat red = formatAt(document(), document().find(u"rojo"_qs).selectionStart());
    EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(red.fontWeight(), QFont::Bold);
    viewer.FindText(QStringLiteral("grande"), 0, 100);
    // characterCount() - 2 skips the final paragraph separator and lands on the last "e" of
    // "grande"; \fs40 counts half points, giving 20 pt.
    EXPECT_EQ(formatAt(document(), document().characterCount() - 2).font().pointSize(), 20);
    EXPECT_EQ(viewer.SelectedText(), QStringLiteral("grande"));
}

// \deftab1134 is in twips, so the tab stop distance is 1134 / 15 = 75.6 px. The two table cells
// read back as two lines of their own.
TEST_F(ViewerFilesTest, AnRtfNoteKeepsItsTablesAndTabStopsShownAndPrinted) {
    tree.addFile(QStringLiteral("tabla.rtf"),
                 "{\\rtf1\\deftab1134 antes\\tab x\\par\\trowd\\cellx1000\\cellx2000"
                 "\\intbl a\\cell b\\cell\\row\\pard despues\\par}");
    ASSERT_TRUE(viewer.LoadRtfFile(tree.path(QStringLiteral("tabla.rtf")), 0));
    EXPECT_EQ(viewer.PlainText(), QStringLiteral("antes\tx\r\na\r\nb\r\ndespues"));
    EXPECT_DOUBLE_EQ(document().defaultTextOption().tabStopDistance(), 1134 / 15.0);
    RecordingDocumentPrinter printer;
    // With no selection the whole note is printed, and it must keep the table and the tab
    // distance.
    viewer.PrintSelection(printer);
    ASSERT_EQ(printer.printed().size(), 1);
    EXPECT_EQ(printer.printed()[0].tables, 1);
    EXPECT_DOUBLE_EQ(printer.printed()[0].tabStopDistance, 1134 / 15.0);
}

// A missing file, a folder, an empty path and a second argument of 1 must each return false;
// afterwards the text and the caret at 3 must be as before.
TEST_F(ViewerFilesTest, AFileThatCannotBeReadOrAnotherFormatChangesNothing) {
    tree.addFile(QStringLiteral("nota.rtf"), kNote);
    viewer.SetPlainText(QStringLiteral("se queda\nasí"));
    viewer.SetSelectionStart(3);
    EXPECT_FALSE(viewer.LoadRtfFile(tree.path(QStringLiteral("falta.rtf")), 0));
    EXPECT_FALSE(viewer.LoadRtfFile(tree.root(), 0)); // a folder
    EXPECT_FALSE(viewer.LoadRtfFile(QString(), 0));
    EXPECT_FALSE(viewer.LoadRtfFile(tree.path(QStringLiteral("nota.rtf")), 1));
    EXPECT_EQ(viewer.PlainText(), QStringLiteral("se queda\r\nasí"));
    EXPECT_EQ(viewer.SelectionStart(), 3);
}

// Truncated input keeps the text it has. An empty file and text without an RTF header still load
// as true and replace the earlier text; for those the text check is skipped.
TEST_F(ViewerFilesTest, MalformedRtfStillGivesADocument) {
    const struct {
        QString name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QStringLiteral("truncada.rtf"), QByteArrayLiteral("{\\rtf1 abc {\\b def"),
         QStringLiteral("abc def")},
        {QStringLiteral("vacia.rtf"), QByteArray(), QString()},
        {QStringLiteral("texto.rtf"), QByteArrayLiteral("sin cabecera"), QString()},
    };
    for (const auto &c : cases) {
        tree.addFile(c.name, c.bytes);
        viewer.SetPlainText(QStringLiteral("previo"));
        EXPECT_TRUE(viewer.LoadRtfFile(tree.path(c.name), 0)) << c.name.toStdString();
        EXPECT_NE(viewer.PlainText(), QStringLiteral("previo")) << c.name.toStdString();
        if (!c.text.isEmpty()) {
            EXPECT_TRUE(viewer.PlainText().contains(c.text)) << viewer.PlainText().toStdString();
        }
        // The clamp must match the new text's CR LF length, which shows the cached text was
        // rebuilt.
        viewer.SetSelectionStart(1000);
        EXPECT_EQ(viewer.SelectionStart(), viewer.PlainText().size());
    }
}

// A size given to the whole note overrides the note's own 12 and 20 pt, yet the red of "rojo",
// whose "o" is at document position 24, survives.
TEST_F(ViewerFilesTest, RtfNoteTakesAWholeDocumentSize) {
    tree.addFile(QStringLiteral("nota.rtf"), kNote);
    ASSERT_TRUE(viewer.LoadRtfFile(tree.path(QStringLiteral("nota.rtf")), 0));
    viewer.SetSelectionStart(0);
    viewer.SetSelectionLength(qint32(viewer.PlainText().size()));
    viewer.SetSelectionFontSize(14);
    for (int position = 0; position < document().characterCount() - 1; ++position)
        EXPECT_EQ(formatAt(document(), position).font().pointSize(), 14) << position;
    EXPECT_EQ(formatAt(document(), 24).foreground().color(), QColor(255, 0, 0));
}

// The RTF starts with "{\rtf" and reads back into a separate document with "\n" breaks. Document
// position 10 lies in the second paragraph (the first line is 7 characters plus a separator), so
// both paragraphs carry the size.
TEST_F(ViewerFilesTest, TextRtfReadsBackAsTheDocumentShown) {
    viewer.SetPlainText(QStringLiteral("1.- Uno\n2.- Dos"));
    viewer.SetSelectionStart(0);
    viewer.SetSelectionLength(qint32(viewer.PlainText().size()));
    viewer.SetSelectionFontSize(20);
    const QString rtf = viewer.TextRTF();
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf"))) << rtf.toStdString();
    QTextDocument readBack;
    rtf::readInto(readBack, rtf.toLatin1());
    EXPECT_EQ(readBack.toPlainText(), QStringLiteral("1.- Uno\n2.- Dos"));
    EXPECT_EQ(formatAt(readBack, 0).font().pointSize(), 20);
    EXPECT_EQ(formatAt(readBack, 10).font().pointSize(), 20);

    // The RTF follows later changes of size and text.
    viewer.SetSelectionStart(0);
    viewer.SetSelectionLength(3);
    viewer.SetSelectionFontSize(9);
    // The same readBack document is reused, so the checks rely on readInto replacing what it held;
    // TextRTF must reflect the 9 pt set on the first three characters.
    rtf::readInto(readBack, viewer.TextRTF().toLatin1());
    EXPECT_EQ(formatAt(readBack, 0).font().pointSize(), 9);
    viewer.SetPlainText(QStringLiteral("otra"));
    rtf::readInto(readBack, viewer.TextRTF().toLatin1());
    EXPECT_EQ(readBack.toPlainText(), QStringLiteral("otra"));
}

} // namespace
} // namespace pluvarin::testing
