#include "viewer/position_map.h"
#include "viewer/text_search.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

// Three paragraphs "ab", "" and "cde", as a QTextDocument stores them:
// document positions ab=0..1, break 2, (empty) break 3, cde=4..6, end 7.
// Plain text "ab\r\n\r\ncde": a=0 b=1 CR=2 LF=3 CR=4 LF=5 c=6 d=7 e=8, end 9.
PositionMap threeParagraphs() {
    PositionMap map;
    map.addParagraph(0, 2);
    map.addParagraph(3, 0);
    map.addParagraph(4, 3);
    return map;
}

TEST(PositionMap, PlainLengthCountsEveryBreakAsTwo) {
    EXPECT_EQ(threeParagraphs().plainLength(), 9);
    EXPECT_EQ(PositionMap().plainLength(), 0);
}

TEST(PositionMap, DocumentToPlain) {
    const PositionMap map = threeParagraphs();
    const struct {
        qint32 document;
        qint32 plain;
    } cases[] = {
        {-4, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 6}, {6, 8}, {7, 9}, {1000, 9},
    };
    for (const auto &c : cases)
        EXPECT_EQ(map.toPlain(c.document), c.plain) << "document position " << c.document;
}

TEST(PositionMap, PlainToDocumentRoundsInsideABreakAsAsked) {
    const PositionMap map = threeParagraphs();
    using enum PositionMap::Inside;
    const struct {
        qint32 plain;
        PositionMap::Inside inside;
        qint32 document;
    } cases[] = {
        {-1, BeforeBreak, 0}, {0, BeforeBreak, 0}, {2, BeforeBreak, 2}, {2, AfterBreak, 2},
        {3, BeforeBreak, 2},  {3, AfterBreak, 3},  {4, BeforeBreak, 3}, {5, BeforeBreak, 3},
        {5, AfterBreak, 4},   {6, BeforeBreak, 4}, {9, AfterBreak, 7},  {50, AfterBreak, 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(map.toDocument(c.plain, c.inside), c.document) << "plain position " << c.plain;
}

TEST(PositionMap, EmptyMapGivesZero) {
    const PositionMap map;
    EXPECT_EQ(map.toDocument(5), 0);
    EXPECT_EQ(map.toPlain(5), 0);
}

TEST(PositionMap, BuiltFromADocumentMatchesItsText) {
    QTextDocument document;
    document.setPlainText(QStringLiteral("uno\ndos\r\n\rcuatro"));
    // A manual line break reads as one line feed and keeps positions one to one.
    QTextCursor(&document).insertText(QString(QChar::LineSeparator));
    const PlainTextModel model = buildPlainTextModel(document);
    EXPECT_EQ(model.text, QStringLiteral("\nuno\r\ndos\r\n\r\ncuatro"));
    ASSERT_EQ(model.map.paragraphCount(), 4);
    EXPECT_EQ(model.map.plainLength(), model.text.size());
    // Every character of the document lands on the same character of the text.
    for (int position = 0; position < document.characterCount() - 1; ++position) {
        const QChar inDocument = document.characterAt(position);
        const QChar inText = model.text.at(model.map.toPlain(position));
        if (inDocument == QChar::ParagraphSeparator)
            EXPECT_EQ(inText, u'\r') << position;
        else if (inDocument == QChar::LineSeparator)
            EXPECT_EQ(inText, u'\n') << position;
        else
            EXPECT_EQ(inText, inDocument) << position;
    }
}

TEST(PositionMap, BuiltFromADocumentWithATableSkipsItsFrameMarks) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("antes"));
    QTextTable *table = cursor.insertTable(1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("A"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("B"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("después"));
    const PlainTextModel model = buildPlainTextModel(document);
    EXPECT_EQ(model.text, QStringLiteral("antes\r\nA\r\nB\r\ndespués"));
    EXPECT_EQ(model.map.plainLength(), model.text.size());
    // Every character of text lands on itself; frame marks land on a break.
    for (int position = 0; position < document.characterCount() - 1; ++position) {
        const QChar inDocument = document.characterAt(position);
        const qint32 plain = model.map.toPlain(position);
        if (inDocument.isLetter()) {
            EXPECT_EQ(model.text.at(plain), inDocument) << position;
        } else if (plain < model.text.size()) {
            EXPECT_EQ(model.text.at(plain), u'\r') << position;
        }
    }
}

TEST(TextSearch, FoldsCaseAndAccentsOneCharacterForOne) {
    const struct {
        QString text;
        QString folded;
    } cases[] = {
        {QStringLiteral("Fotosíntesis"), QStringLiteral("fotosintesis")},
        {QStringLiteral("ÁÉÍÓÚÜÑ áéíóúüñ"), QStringLiteral("aeiouun aeiouun")},
        {QStringLiteral("Ǻ Ç ç ß"), QStringLiteral("a c c ß")},
        {QStringLiteral("1.- Tema\r\n"), QStringLiteral("1.- tema\r\n")},
        {QStringLiteral("\U0001F600x"), QStringLiteral("\U0001F600x")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(foldForSearch(c.text), c.folded) << c.text.toStdString();
        EXPECT_EQ(foldForSearch(c.text).size(), c.text.size());
    }
}

TEST(TextSearch, FindsTheFirstMatchInsideTheRange) {
    const QString hay = QStringLiteral("abc abc abc"); // matches at 0, 4 and 8
    const struct {
        QString needle;
        qint32 start;
        qint32 end;
        qint32 found;
    } cases[] = {
        {QStringLiteral("abc"), 0, 11, 0},
        {QStringLiteral("abc"), 1, 11, 4},
        {QStringLiteral("abc"), 4, 11, 4},
        {QStringLiteral("abc"), -7, 11, 0},     // negative start counts as 0
        {QStringLiteral("abc"), 5, 10, -1},     // the match at 8 would end past 10
        {QStringLiteral("abc"), 5, 11, 8},      // a match may end exactly at end
        {QStringLiteral("abc"), 5, 99999, 8},   // end clamped to the text
        {QStringLiteral("abc"), 11, 11, -1},    // start at the end
        {QStringLiteral("abc"), 12, 99999, -1}, // start past the end
        {QString(), 0, 11, -1},                 // empty search text
        {QStringLiteral("abcd"), 0, 11, -1},    // no match
        {QStringLiteral("c a"), 0, 11, 2},      // inside words
        {QStringLiteral("abc"), 0, -5, -1},     // negative end: nothing to search
    };
    for (const auto &c : cases)
        EXPECT_EQ(findFolded(hay, c.needle, c.start, c.end), c.found)
            << c.needle.toStdString() << " " << c.start << " " << c.end;
}

TEST(TextSearch, SpansFromTheCaret) {
    const QString text = QStringLiteral("1.- Uno\r\n2.- Dos"); // CR at 7, LF at 8
    const QString cr = QStringLiteral("\r");
    const struct {
        qint32 caret;
        QString characters;
        bool forward;
        bool stop;
        Span span;
    } cases[] = {
        {0, cr, true, true, {0, 7}},
        {4, cr, true, true, {4, 7}},
        {7, cr, true, true, {7, 7}},  // on the CR itself: nothing
        {9, cr, true, true, {9, 16}}, // no CR ahead: to the end
        {-3, cr, true, true, {0, 7}}, // caret clamped
        {500, cr, true, true, {16, 16}},
        {12, cr, false, true, {8, 12}},                  // backward: from just after the CR
        {3, cr, false, true, {0, 3}},                    // backward without a CR: from 0
        {0, QStringLiteral("1.-"), true, false, {0, 3}}, // over the set, not up to it
        {0, QStringLiteral(" \r"), true, true, {0, 3}},  // several characters
    };
    for (const auto &c : cases)
        EXPECT_EQ(spanFromCaret(text, c.caret, c.characters, c.forward, c.stop), c.span)
            << "caret " << c.caret;
}

} // namespace
} // namespace pluvarin
