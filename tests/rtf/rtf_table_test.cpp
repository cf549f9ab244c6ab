// Tables as the word processor lays them out: rows, cells on a grid of all their edges,
// merges, borders, shading, padding, alignment, header rows and nesting, checked on the
// QTextTables of the built document.
#include "rtf_test_support.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace pluvarin::testing {
namespace {

// Pixels at 96 to the inch into points at 72: 96 px give 72 pt.
double points(double pixels) {
    return pixels * 0.75;
}

// Every table of the document, outer ones before the ones nested in them.
void collectTables(QTextFrame *frame, std::vector<QTextTable *> &tables) {
    // Depth-first, pushing a table before searching inside it, so an outer table always comes
    // before the tables nested in it. Frames that are not tables are still searched for tables
    // inside them.
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables.push_back(table);
        collectTables(child, tables);
    }
}

std::vector<QTextTable *> tablesOf(QTextDocument &document) {
    std::vector<QTextTable *> tables;
    collectTables(document.rootFrame(), tables);
    return tables;
}

// The text of a cell, its paragraphs joined by '|'.
QString cellText(const QTextTableCell &cell) {
    QStringList paragraphs;
    // A nested table inside the cell gives an invalid current block and is skipped, so only the
    // cell's own paragraphs are joined. "a|x" therefore means two paragraphs.
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (it.currentBlock().isValid())
            paragraphs.append(it.currentBlock().text());
    }
    return paragraphs.join(u'|');
}

// One expected cell, placed at its top-left grid position together with its spans.
struct Placed {
    int row;
    int column;
    QString text;
    int rowSpan = 1;
    int columnSpan = 1;
};

// One RTF input and the expected grid: counts, fixed column widths in points, and every cell that
// anchors at its own position.
struct TableCase {
    const char *name;
    QByteArray rtf;
    int rows;
    int columns;
    std::vector<double> widths; // points
    std::vector<Placed> cells;
};

// Each of the two rows has edges at 1440 and 2880 twips, giving two columns of 72 pt.
const QByteArray kTwoByTwo = "\\trowd\\cellx1440\\cellx2880\\intbl a\\cell b\\cell\\row"
                             "\\trowd\\cellx1440\\cellx2880\\intbl c\\cell d\\cell\\row";

const std::vector<TableCase> &tableCases() {
    // Worked grids: edges 1440 and 4320 in one row and 2880 and 4320 in the next give the grid
    // 1440, 2880, 4320, so three 72 pt columns, with b spanning columns 1–2 and c spanning 0–1. An
    // edge at 1450 falls onto 1440. \clmgf with \clmrg makes one 144 pt cell holding both
    // paragraphs. \cellx2000 gives 100 pt, and the later edges not past it give 1 pt columns. One
    // edge at 3000 twips, which is 150 pt, split over three cells gives 50 pt each.
    static const std::vector<TableCase> cases = {
        {"rows and cells",
         "{\\rtf1 antes\\par" + kTwoByTwo + "\\pard despues\\par}",
         2,
         2,
         {72, 72},
         {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}, {1, 1, "d"}}},
        {"definitions given at the row's end",
         "{\\rtf1\\intbl a\\cell b\\cell\\trowd\\cellx1000\\cellx3000\\row}",
         1,
         2,
         {50, 100},
         {{0, 0, "a"}, {0, 1, "b"}}},
        {"rows with other edges spread over a grid of all edges",
         "{\\rtf1\\trowd\\cellx1440\\cellx4320\\intbl a\\cell b\\cell\\row"
         "\\trowd\\cellx2880\\cellx4320\\intbl c\\cell d\\cell\\row}",
         2,
         3,
         {72, 72, 72},
         {{0, 0, "a"}, {0, 1, "b", 1, 2}, {1, 0, "c", 1, 2}, {1, 2, "d"}}},
        {"edges a few twips apart are one",
         "{\\rtf1\\trowd\\cellx1440\\cellx2880\\intbl a\\cell b\\cell\\row"
         "\\trowd\\cellx1450\\cellx2880\\intbl c\\cell d\\cell\\row}",
         2,
         2,
         {72, 72},
         {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}, {1, 1, "d"}}},
        {"horizontal merge",
         "{\\rtf1\\trowd\\clmgf\\cellx1440\\clmrg\\cellx2880\\cellx4320"
         "\\intbl a\\cell x\\cell c\\cell\\row}",
         1,
         2,
         {144, 72},
         {{0, 0, "a|x"}, {0, 1, "c"}}},
        {"vertical merge",
         "{\\rtf1\\trowd\\clvmgf\\cellx1440\\cellx2880\\intbl a\\cell b\\cell\\row"
         "\\trowd\\clvmrg\\cellx1440\\cellx2880\\intbl\\cell d\\cell\\row}",
         2,
         2,
         {72, 72},
         {{0, 0, "a", 2, 1}, {0, 1, "b"}, {1, 1, "d"}}},
        {"merges with nothing to merge into stay apart",
         "{\\rtf1\\trowd\\clmrg\\clvmrg\\cellx1440\\clvmgf\\cellx2880\\intbl a\\cell b\\cell\\row}",
         1,
         2,
         {72, 72},
         {{0, 0, "a"}, {0, 1, "b"}}},
        {"a vertical merge that ends with the table",
         "{\\rtf1\\trowd\\clvmgf\\cellx1440\\intbl a\\cell\\row\\pard fuera\\par}",
         1,
         1,
         {72},
         {{0, 0, "a"}}},
        {"edges out of order or negative",
         "{\\rtf1\\trowd\\cellx2000\\cellx1000\\cellx-500\\intbl a\\cell b\\cell c\\cell\\row}",
         1,
         3,
         {100, 1, 1},
         {{0, 0, "a"}, {0, 1, "b"}, {0, 2, "c"}}},
        {"row without a definition",
         "{\\rtf1\\intbl a\\cell b\\cell\\row}",
         1,
         2,
         {72, 72},
         {{0, 0, "a"}, {0, 1, "b"}}},
        {"more cells than edges share the row",
         "{\\rtf1\\trowd\\cellx3000\\intbl a\\cell b\\cell c\\cell\\row}",
         1,
         3,
         {50, 50, 50},
         {{0, 0, "a"}, {0, 1, "b"}, {0, 2, "c"}}},
        {"cell marks in paragraphs not marked as in a table",
         "{\\rtf1\\trowd\\cellx1000\\cellx2000 AAA \\cell BBB \\cell\\row}",
         1,
         2,
         {50, 50},
         {{0, 0, "AAA "}, {0, 1, "BBB "}}},
        {"paragraphs in a cell",
         "{\\rtf1\\trowd\\cellx1440\\intbl uno\\par dos\\line tres\\cell\\row}",
         1,
         1,
         {72},
         {{0, 0, QStringLiteral("uno|dos\u2028tres")}}},
        {"text after the last cell mark is a cell of its own",
         "{\\rtf1\\trowd\\cellx1440\\intbl a\\cell suelto\\row}",
         1,
         2,
         {36, 36},
         {{0, 0, "a"}, {0, 1, "suelto"}}},
        {"a table the document ends in",
         "{\\rtf1\\trowd\\cellx1440\\cellx2880\\intbl a\\cell b",
         1,
         2,
         {72, 72},
         {{0, 0, "a"}, {0, 1, "b"}}},
    };
    return cases;
}

TEST(RtfTables, RowsAndCellsLieOnTheGridOfTheirEdges) {
    for (const TableCase &testCase : tableCases()) {
        SCOPED_TRACE(testCase.name);
        QTextDocument document;
        readRtf(document, testCase.rtf);
        const std::vector<QTextTable *> tables = tablesOf(document);
        // Every case builds exactly one table, so front() is the table under test.
        ASSERT_EQ(tables.size(), 1u);
        const QTextTable &table = *tables.front();
        EXPECT_EQ(table.rows(), testCase.rows);
        // An ASSERT, so cellAt below is only ever called inside the expected grid.
        ASSERT_EQ(table.columns(), testCase.columns);
        const QList<QTextLength> widths = table.format().columnWidthConstraints();
        ASSERT_EQ(widths.size(), qsizetype(testCase.widths.size()));
        for (qsizetype i = 0; i < widths.size(); ++i) {
            EXPECT_EQ(widths[i].type(), QTextLength::FixedLength);
            EXPECT_NEAR(points(widths[i].rawValue()), testCase.widths[std::size_t(i)], 0.01)
                << "column " << i;
        }
        // Counts the grid positions that are their cell's own top-left corner. Matching that count
        // to the listed cells means any extra split or unlisted cell fails; for example, the 2×2
        // vertical merge has three anchors.
        int anchors = 0;
        for (int row = 0; row < table.rows(); ++row) {
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                anchors += cell.row() == row && cell.column() == column ? 1 : 0;
            }
        }
        // Each listed cell is checked at its anchor for position, text and spans.
        for (const Placed &placed : testCase.cells) {
            SCOPED_TRACE(placed.text.toStdString());
            const QTextTableCell cell = table.cellAt(placed.row, placed.column);
            EXPECT_EQ(cell.row(), placed.row);
            EXPECT_EQ(cell.column(), placed.column);
            EXPECT_EQ(cellText(cell), placed.text);
            EXPECT_EQ(cell.rowSpan(), placed.rowSpan);
            EXPECT_EQ(cell.columnSpan(), placed.columnSpan);
        }
        EXPECT_EQ(anchors, int(testCase.cells.size()));
    }
}

TEST(RtfTables, TextAroundATableStaysOutsideIt) {
    QTextDocument document;
    readRtf(document, "{\\rtf1 antes\\par" + kTwoByTwo + "\\pard despues\\par}");
    const QStringList lines = document.toPlainText().split(u'\n');
    EXPECT_EQ(lines, (QStringList{"antes", "a", "b", "c", "d", "despues"}));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const bool inTable = QTextCursor(block).currentTable() != nullptr;
        // Every cell holds one letter while "antes" and "despues" are longer, so a block is in the
        // table exactly when its text has length 1.
        EXPECT_EQ(inTable, block.text().size() == 1) << qPrintable(block.text());
    }
}

TEST(RtfTables, AParagraphNotEndedBeforeATableStaysOutsideIt) {
    QTextDocument document;
    // "antes" is not ended by \par before \trowd. It must stay a paragraph of its own before the
    // table, while the first cell comes out empty.
    readRtf(document, "{\\rtf1 antes\\trowd\\cellx1000\\pard\\intbl\\cell b\\cell\\row}");
    const std::vector<QTextTable *> tables = tablesOf(document);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(cellText(tables.front()->cellAt(0, 0)), QString());
    EXPECT_EQ(cellText(tables.front()->cellAt(0, 1)), QStringLiteral("b"));
    EXPECT_EQ(document.begin().text(), QStringLiteral("antes"));
}

TEST(RtfTables, SpaceAroundATableComesFromTheParagraphsAroundIt) {
    QTextDocument document;
    // The 240 twips (12 pt) after the paragraph above become the table's top margin, and the 360
    // twips (18 pt) before the paragraph below become its bottom margin.
    readRtf(document, "{\\rtf1\\sa240 antes\\par" + kTwoByTwo + "\\pard\\sb360 despues\\par}");
    const std::vector<QTextTable *> tables = tablesOf(document);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_DOUBLE_EQ(points(tables.front()->format().topMargin()), 12);
    EXPECT_DOUBLE_EQ(points(tables.front()->format().bottomMargin()), 18);
}

TEST(RtfTables, RowsCarryBordersShadingPaddingAlignmentAndHeaders) {
    QTextDocument document;
    // In the colour table, index 1 is red and 2 is blue. Widths: \brdrw45 is 2.25 pt, \brdrw30 is
    // 1.5 pt and \brdrw15 is 0.75 pt. \trgaph90 is 4.5 pt of left and right padding, and
    // \trpaddt30 is 1.5 pt on top. The first cell's \clpadl60 is 3 pt, and \trhdr marks row 0 as a
    // header.
    readRtf(document, "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                      "\\trowd\\trqc\\trhdr\\trgaph90\\trpaddt30"
                      "\\trbrdrh\\brdrs\\brdrw30\\brdrcf2\\trbrdrv\\brdrs\\brdrw15"
                      "\\clbrdrt\\brdrs\\brdrw45\\brdrcf1\\clbrdrl\\brdrnone\\clcbpat2\\clvertalc"
                      "\\clpadl60\\cellx1440"
                      "\\clcbpat1\\clcfpat2\\clshdng5000\\cellx2880"
                      "\\intbl titulo\\cell otro\\cell\\row"
                      "\\trowd\\trqc\\cellx1440\\cellx2880\\intbl a\\cell b\\cell\\row}");
    const std::vector<QTextTable *> tables = tablesOf(document);
    ASSERT_EQ(tables.size(), 1u);
    const QTextTable &table = *tables.front();
    const QTextTableFormat format = table.format();
    EXPECT_EQ(format.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(format.headerRowCount(), 1);
    EXPECT_TRUE(format.borderCollapse());

    const QTextTableCellFormat first = table.cellAt(0, 0).format().toTableCellFormat();
    EXPECT_EQ(first.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    // \brdrw45 is 45 twips, which is 2.25 pt.
    EXPECT_DOUBLE_EQ(points(first.topBorder()), 2.25);
    EXPECT_EQ(first.topBorderBrush().color(), QColor(255, 0, 0));
    EXPECT_EQ(first.leftBorderStyle(), QTextFrameFormat::BorderStyle_None);
    // The row's own lines between cells where the cell gives none.
    EXPECT_EQ(first.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_EQ(first.bottomBorderBrush().color(), QColor(0, 0, 255));
    EXPECT_EQ(first.rightBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_EQ(first.background().color(), QColor(0, 0, 255));
    EXPECT_EQ(first.verticalAlignment(), QTextCharFormat::AlignMiddle);
    // Word writes the left padding as \clpadt and reads \clpadl as the top one.
    EXPECT_DOUBLE_EQ(points(first.topPadding()), 3);
    EXPECT_DOUBLE_EQ(points(first.leftPadding()), 4.5);
    EXPECT_DOUBLE_EQ(points(first.rightPadding()), 4.5);

    // \clcbpat1 gives a red background and \clcfpat2 a blue pattern, and \clshdng5000 is 50.00
    // percent. So red is 255 × 0.5 = 127.5, rounded to 128, blue is likewise 128, and green is 0.
    const QTextTableCellFormat second = table.cellAt(0, 1).format().toTableCellFormat();
    // Half blue over red.
    EXPECT_EQ(second.background().color(), QColor(128, 0, 128));
    // The second cell's top is the table's outer edge, which the row's \trbrdrh lines between rows
    // do not reach.
    EXPECT_EQ(second.topBorderStyle(), QTextFrameFormat::BorderStyle_None);
    // This cell gives no padding of its own, so the row's \trpaddt30 of 1.5 pt applies.
    EXPECT_DOUBLE_EQ(points(second.topPadding()), 1.5);
    EXPECT_EQ(cellText(table.cellAt(0, 0)), QStringLiteral("titulo"));
}

TEST(RtfTables, FormattingInsideCellsStaysAsElsewhere) {
    QTextDocument document;
    // \sa120 is 6 pt. "negrita" fills positions 0–6 and a space takes 7, so offset 8 falls inside
    // "normal", outside the bold group.
    readRtf(document, "{\\rtf1\\trowd\\cellx2880\\pard\\intbl\\qc\\sa120{\\b negrita} normal"
                      "\\cell\\row}");
    const std::vector<QTextTable *> tables = tablesOf(document);
    ASSERT_EQ(tables.size(), 1u);
    const QTextTableCell cell = tables.front()->cellAt(0, 0);
    const QTextBlock block = tables.front()->document()->findBlock(cell.firstPosition());
    EXPECT_EQ(block.text(), QStringLiteral("negrita normal"));
    EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(points(block.blockFormat().bottomMargin()), 6);
    EXPECT_EQ(formatAt(document, block.position()).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(document, block.position() + 8).fontWeight(), QFont::Bold);
}

// A table nested in a cell the way word processors write it: the inner rows' definitions
// come after their cells.
QByteArray nested(int depth) {
    // Depth d writes the outer paragraphs n1 to n(d−1), then "hondo" at level d. It then closes
    // each level from d down to 2 with \nestcell, the nested row's definition inside
    // \*\nesttableprops, and a \nonesttables paragraph, before the outer \cell, its row and "fin".
    // Depth 3 thus holds the words n1 n2 hondo fin, which is d + 1 words.
    QByteArray rtf;
    for (int level = 2; level <= depth; ++level)
        rtf += "\\pard\\intbl\\itap" + QByteArray::number(level - 1) + " n" +
               QByteArray::number(level - 1) + "\\par ";
    rtf += "\\pard\\intbl\\itap" + QByteArray::number(depth) + " hondo";
    for (int level = depth; level >= 2; --level) {
        const QByteArray itap = QByteArray::number(level);
        rtf += "\\nestcell{\\*\\nesttableprops\\trowd\\cellx2000\\nestrow}{\\nonesttables\\par}"
               "\\pard\\intbl\\itap" +
               QByteArray::number(level - 1) + " ";
    }
    return "{\\rtf1 " + rtf + "\\cell\\trowd\\cellx3000\\row\\pard fin\\par}";
}

TEST(RtfTables, NestedTablesUpToSixDeepAndFlatBeyond) {
    const struct {
        int depth;
        std::size_t tables;
    } cases[] = {{1, 1}, {2, 2}, {6, 6}, {7, 6}, {40, 6}};
    // Depth 7 and 40 still give 6 tables. The word count of depth + 1 shows that the levels past
    // six lose and repeat no text.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.depth);
        QTextDocument document;
        readRtf(document, nested(testCase.depth));
        const std::vector<QTextTable *> tables = tablesOf(document);
        EXPECT_EQ(tables.size(), testCase.tables);
        // Each table lies in the one before it.
        for (std::size_t i = 1; i < tables.size(); ++i)
            EXPECT_EQ(tables[i]->parentFrame(), tables[i - 1]) << i;
        const QStringList words = wordsOf(rawText(document));
        EXPECT_EQ(words.count(QStringLiteral("hondo")), 1);
        EXPECT_EQ(words.last(), QStringLiteral("fin"));
        EXPECT_EQ(words.size(), testCase.depth + 1);
    }
}

QByteArray wideRow(int cells) {
    // The cells have edges every 100 twips (5 pt), so n cells make n columns.
    QByteArray rtf = "{\\rtf1\\trowd";
    for (int i = 1; i <= cells; ++i)
        rtf += "\\cellx" + QByteArray::number(i * 100);
    rtf += "\\intbl ";
    for (int i = 0; i < cells; ++i)
        rtf += "c" + QByteArray::number(i) + "\\cell ";
    return rtf + "\\row}";
}

QByteArray longTable(int rows) {
    QByteArray rtf = "{\\rtf1";
    // Each row has two cells, "f<i>" and "x"; the last row of 5001 is f5000.
    for (int i = 0; i < rows; ++i)
        rtf += "\\trowd\\cellx1000\\cellx2000\\intbl f" + QByteArray::number(i) +
               "\\cell x\\cell\\row";
    return rtf + "}";
}

TEST(RtfTables, TablesTooLargeAreShownFlat) {
    const struct {
        const char *name;
        QByteArray rtf;
        bool table;
        QString line; // a row as it is shown flat
    } cases[] = {
        {"64 columns", wideRow(64), true, {}},
        {"65 columns", wideRow(65), false, QStringLiteral("c0\tc1\tc2\t")},
        {"5000 rows", longTable(5000), true, {}},
        {"5001 rows", longTable(5001), false, QStringLiteral("f5000\tx")},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QTextDocument document;
        readRtf(document, testCase.rtf);
        EXPECT_EQ(tablesOf(document).size(), testCase.table ? 1u : 0u);
        if (!testCase.table) {
            // Only a fragment of one flattened row is checked, so the text around the row's cells
            // is free to differ.
            EXPECT_TRUE(document.toPlainText().contains(testCase.line));
        }
    }
}

} // namespace
} // namespace pluvarin::testing
