/*
 * Turns a recorded table into a QTextTable built in one insertTable call, or into tab-separated
 * paragraphs when it is too deep, too long, too wide or over the nested layout budget. write makes
 * those checks, then placeAfterParagraph drops the empty paragraph before the table, and writeGrid
 * inserts the table, formats the cell at each placement, merges spanned cells within a budget and
 * fills the cells from last to first. Nested tables are written by write calling itself from
 * writeCell at depth plus one. Every call shares the caller's nestedWork counter by reference, so
 * the budget holds across a whole document.
 */
#include "viewer/rtf/rtf_table_writer.h"

#include "shared/rounding.h"
#include "viewer/rtf/rtf_state.h"
#include "viewer/rtf/rtf_table_grid.h"
#include "viewer/rtf/rtf_tables.h"

#include <QTextCursor>
#include <QTextTable>
#include <algorithm>

namespace pluvarin::rtf {
namespace {

// Each merge makes Qt walk the whole table once: past this many cell visits the rest of
// the merged cells stay apart (their text still joins the first one's).
constexpr qint64 kMergeBudget = 5'000'000;
// Word's space between cell edge and text when the row gives none.
constexpr int kDefaultGap = 108;

// Converts twips to the lengths Qt's formats take, without rounding.
double pixels(int twips) {
    return twips / kTwipsPerPixel;
}

// A row without a definition reads as a default RowDefinition (no cells, left 0, gap -1, no
// borders), so callers never test for null.
const RowDefinition &definitionOf(const RecordedRow &row) {
    static const RowDefinition none;
    return row.definition ? *row.definition : none;
}

// Holds the colour table and the caller's nested-work counter by reference; one writer serves a
// top-level table and, through recursion, every table nested in it.
class TableWriter {
public:
    TableWriter(const ColorTable &colors, qint64 &nestedWork)
        : m_colors(colors)
        , m_nestedWork(nestedWork) {}

    QTextTable *write(QTextCursor &cursor, const RecordedTable &table, int depth) {
        // With no complete rows nothing is written and the cursor stays where it is.
        if (table.rows.empty())
            return nullptr;
        // Through short-circuiting, the nested budget is charged only when the depth and row-count
        // checks have passed.
        if (depth > kMaxTableDepth || table.rows.size() > std::size_t{kMaxTableRows} ||
            !withinNestedBudget(table, depth)) {
            writeFlat(cursor, table.rows, true);
            return nullptr;
        }
        const TableGrid grid = gridOf(table.rows);
        // gridOf gives more widths than kMaxTableColumns when the rows have too many distinct
        // edges, and it gives them without placements, so this test also catches its early return.
        if (grid.columnWidths.size() > std::size_t{kMaxTableColumns}) {
            writeFlat(cursor, table.rows, true);
            return nullptr;
        }
        // Only the grid path gives up the empty paragraph; writeFlat opens a paragraph of its own
        // instead.
        placeAfterParagraph(cursor);
        return writeGrid(cursor, table, grid, depth);
    }

    // The table's rows, each a paragraph (or a line, inside a flat table) of its cells'
    // texts separated by tabs, as a reader without tables shows them.
    void writeFlat(QTextCursor &cursor, const std::vector<RecordedRow> &rows,
                   bool rowsAreParagraphs) {
        // A block's length counts its separator, so a length above 1 means the paragraph has text;
        // the rows then start on a new paragraph with the same formats.
        if (rowsAreParagraphs && cursor.block().length() > 1)
            cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
        bool firstRow = true;
        for (const RecordedRow &row : rows) {
            // In a flat table inside a flat cell, rows stay in the cell's one paragraph, separated
            // by line separators, with none before the first row.
            if (!rowsAreParagraphs && !firstRow)
                cursor.insertText(QString(QChar::LineSeparator));
            firstRow = false;
            const RecordedCell *last = nullptr;
            for (const RecordedCell &cell : row.cells) {
                // The tab between cells takes the character format of the end of the cell before
                // it.
                if (last != nullptr)
                    cursor.insertText(QStringLiteral("\t"), last->lastChars);
                writeInline(cursor, cell);
                last = &cell;
            }
            if (rowsAreParagraphs) {
                // A row's paragraph takes its last cell's closing paragraph format, and the next
                // paragraph starts with that cell's closing character format; a row without cells
                // leaves default formats.
                if (last != nullptr)
                    cursor.setBlockFormat(last->lastBlock);
                cursor.insertBlock(QTextBlockFormat(),
                                   last != nullptr ? last->lastChars : QTextCharFormat());
            }
        }
    }

private:
    QTextTable *writeGrid(QTextCursor &cursor, const RecordedTable &table, const TableGrid &grid,
                          int depth) {
        const int rows = static_cast<int>(table.rows.size());
        const int columns = static_cast<int>(grid.columnWidths.size());
        // Qt creates rows × columns cells, so every grid position exists even where no placement
        // starts.
        QTextTable *qtable = cursor.insertTable(rows, columns, tableFormat(table, grid));
        for (const CellPlacement &placement : grid.cells) {
            qtable->cellAt(placement.row, placement.column)
                .setFormat(cellFormat(table, placement, rows, columns));
        }
        // Each merge costs a walk of all rows × columns cells: a 100 × 20 table spends 2000 per
        // merge, so about 2500 merges happen; after the first one past the budget, none of the
        // remaining merges is done.
        qint64 budget = kMergeBudget;
        for (const CellPlacement &placement : grid.cells) {
            if (placement.rowSpan == 1 && placement.columnSpan == 1)
                continue;
            budget -= qint64{rows} * columns;
            if (budget < 0)
                break;
            qtable->mergeCells(placement.row, placement.column, placement.rowSpan,
                               placement.columnSpan);
        }
        // Start positions are read after all merges, when the cells have their final shape;
        // writing in reverse keeps them valid because insertions only move positions after them.
        std::vector<int> starts;
        starts.reserve(grid.cells.size());
        for (const CellPlacement &placement : grid.cells)
            starts.push_back(qtable->cellAt(placement.row, placement.column).firstPosition());
        // From the last cell to the first: what is written never moves a cell still to come.
        QTextCursor cellCursor(cursor);
        // Counts i from the last index down to 0 without wrapping the unsigned index below zero.
        for (std::size_t i = grid.cells.size(); i-- > 0;) {
            const CellPlacement &placement = grid.cells[i];
            cellCursor.setPosition(starts[i]);
            // A placement may name a cell index that its row did not record (more \cellx than
            // cells); that cell stays empty.
            const RecordedCell *own = cellAt(table, placement.row, placement.cell);
            if (own != nullptr)
                writeCell(cellCursor, *own, depth);
            for (const auto &[row, cell] : placement.merged) {
                const RecordedCell *merged = cellAt(table, row, cell);
                // Merged cells with no content add no paragraph, so merging never leaves blank
                // lines.
                if (merged == nullptr || !merged->hasContent())
                    continue;
                // Each merged cell's content starts a new paragraph in the first cell, with that
                // cell's closing formats.
                cellCursor.insertBlock(merged->lastBlock, merged->lastChars);
                writeCell(cellCursor, *merged, depth);
            }
        }
        // One past the table's last position is the paragraph that follows it.
        cursor.setPosition(qtable->lastPosition() + 1);
        return qtable;
    }

    // Qt puts a table after the paragraph it is inserted at the end of, and the rest of
    // that paragraph after the table. The empty paragraph that the mark before a table
    // leaves is given up, so that no empty line shows above the table; one that starts a
    // cell or the document stays.
    static void placeAfterParagraph(QTextCursor &cursor) {
        // Keeps a paragraph that has text or that is the document's first one.
        if (cursor.block().length() > 1 || !cursor.block().previous().isValid())
            return;
        QTextCursor before(cursor);
        before.movePosition(QTextCursor::PreviousCharacter);
        QTextTable *table = cursor.currentTable();
        // The character before is in another table (a nested table just ended, or the cursor
        // stands at the edge of one), so joining the two would cross a table.
        if (before.currentTable() != table)
            return;
        // The character before is in another cell: this paragraph starts the cell and stays.
        if (table != nullptr && table->cellAt(before) != table->cellAt(cursor))
            return;
        // Deletes the separator before the empty paragraph, so the cursor ends up at the end of
        // the previous paragraph.
        cursor.deletePreviousChar();
    }

    // Only the cell index is checked: placement rows come from gridOf over these same rows.
    static const RecordedCell *cellAt(const RecordedTable &table, int row, int cell) {
        const std::vector<RecordedCell> &cells = table.rows[std::size_t(row)].cells;
        return std::size_t(cell) < cells.size() ? &cells[std::size_t(cell)] : nullptr;
    }

    // Writes a cell's items at the cursor, recursing into nested tables at depth plus one; the
    // cursor ends after the cell's content.
    void writeCell(QTextCursor &cursor, const RecordedCell &cell, int depth) {
        // The character format of a cell's first paragraph mark is the cell's own format.
        const int cellStart = cursor.block().position();
        for (const CellItem &item : cell.items) {
            switch (item.kind) {
            case CellItem::Kind::Text:
                cursor.insertText(item.text, item.chars);
                break;
            case CellItem::Kind::Image:
                cursor.insertImage(item.chars.toImageFormat());
                break;
            case CellItem::Kind::ParagraphEnd:
                // The current paragraph gets the format of the paragraph it ends, and the new
                // paragraph starts with the same format until later items or the closing format
                // replace it.
                cursor.setBlockFormat(item.block);
                cursor.insertBlock(item.block, item.chars);
                break;
            case CellItem::Kind::Table:
                write(cursor, *item.table, depth + 1);
                break;
            }
        }
        // The last paragraph takes the cell's closing formats; its character format is set only
        // when the cell spans more than one paragraph.
        cursor.setBlockFormat(cell.lastBlock);
        if (cursor.block().position() != cellStart)
            cursor.setBlockCharFormat(cell.lastChars);
    }

    // Writes a cell inside one paragraph: paragraph ends become line separators, and a nested
    // table follows a line separator as flat lines, one per row.
    void writeInline(QTextCursor &cursor, const RecordedCell &cell) {
        for (const CellItem &item : cell.items) {
            switch (item.kind) {
            case CellItem::Kind::Text:
                cursor.insertText(item.text, item.chars);
                break;
            case CellItem::Kind::Image:
                cursor.insertImage(item.chars.toImageFormat());
                break;
            case CellItem::Kind::ParagraphEnd:
                cursor.insertText(QString(QChar::LineSeparator), item.chars);
                break;
            case CellItem::Kind::Table:
                cursor.insertText(QString(QChar::LineSeparator), cursor.charFormat());
                writeFlat(cursor, item.table->rows, false);
                break;
            }
        }
    }

    // Table-wide settings come from the first row's definition only; the frame's border, spacing,
    // padding and margin are zeroed so that only the per-cell borders and paddings from cellFormat
    // show.
    QTextTableFormat tableFormat(const RecordedTable &table, const TableGrid &grid) const {
        const RowDefinition &first = definitionOf(table.rows.front());
        QTextTableFormat format;
        format.setBorderCollapse(true);
        format.setBorder(0);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        format.setCellSpacing(0);
        format.setCellPadding(0);
        format.setMargin(0);
        QList<QTextLength> widths;
        widths.reserve(qsizetype(grid.columnWidths.size()));
        for (const int width : grid.columnWidths)
            widths.append(QTextLength(QTextLength::FixedLength, pixels(width)));
        format.setColumnWidthConstraints(widths);
        switch (first.alignment) {
        case RowAlignment::Left:
            format.setAlignment(Qt::AlignLeft);
            // Word draws a row's text at \trleft plus the gap; the cell's edge may lie
            // left of the margin, which Qt cannot show.
            if (grid.left > 0)
                format.setLeftMargin(pixels(std::min(grid.left, 31680)));
            break;
        case RowAlignment::Center:
            format.setAlignment(Qt::AlignHCenter);
            break;
        case RowAlignment::Right:
            format.setAlignment(Qt::AlignRight);
            break;
        }
        // Counts only the run of header rows from the top: header, header, body gives 2; a header
        // row after a body row is not counted.
        int headers = 0;
        while (std::size_t(headers) < table.rows.size() &&
               definitionOf(table.rows[std::size_t(headers)]).header)
            ++headers;
        // A table of header rows only has no body to repeat them over.
        if (headers > 0 && std::size_t(headers) < table.rows.size())
            format.setHeaderRowCount(headers);
        return format;
    }

    QTextTableCellFormat cellFormat(const RecordedTable &table, const CellPlacement &placement,
                                    int rows, int columns) const {
        // Borders and padding come from the definition of the placement's first row, also for the
        // rows a vertical merge covers.
        const RowDefinition &row = definitionOf(table.rows[std::size_t(placement.row)]);
        static const CellDefinition noCell;
        const CellDefinition &cell = std::size_t(placement.cell) < row.cells.size()
                                         ? row.cells[std::size_t(placement.cell)]
                                         : noCell;
        QTextTableCellFormat format;
        // The row's own borders stand where the cell gives none: the outer ones on the
        // table's edges, the inside ones between cells.
        const bool edge[4] = {placement.row == 0, placement.column == 0,
                              placement.row + placement.rowSpan >= rows,
                              placement.column + placement.columnSpan >= columns};
        for (int side = Top; side <= Right; ++side) {
            Border border = cell.borders[std::size_t(side)];
            if (!border.present) {
                const bool horizontal = side == Top || side == Bottom;
                border = edge[side]   ? row.borders[std::size_t(side)]
                         : horizontal ? row.insideHorizontal
                                      : row.insideVertical;
            }
            applyBorder(format, static_cast<Side>(side), border);
            // Padding falls back from the cell to the row; left and right then fall back to
            // \trgaph or 108 twips, while top and bottom left at -1 become 0 through the clamp to
            // 0–1440.
            int padding = cell.padding[std::size_t(side)];
            if (padding < 0)
                padding = row.padding[std::size_t(side)];
            if (padding < 0 && (side == Left || side == Right))
                padding = row.gap >= 0 ? row.gap : kDefaultGap;
            padding = std::clamp<int>(padding, 0, 1440);
            const double value = pixels(padding);
            switch (side) {
            case Top:
                format.setTopPadding(value);
                break;
            case Left:
                format.setLeftPadding(value);
                break;
            case Bottom:
                format.setBottomPadding(value);
                break;
            default:
                format.setRightPadding(value);
                break;
            }
        }
        if (const QColor shade = shading(cell); shade.isValid())
            format.setBackground(shade);
        if (cell.align == CellVertical::Center)
            format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else if (cell.align == CellVertical::Bottom)
            format.setVerticalAlignment(QTextCharFormat::AlignBottom);
        return format;
    }

    void applyBorder(QTextTableCellFormat &format, Side side, const Border &border) const {
        const double width =
            border.present ? std::max(1.0, pixels(std::min<int>(border.width, 300))) : 0.0;
        const auto style = border.present ? QTextFrameFormat::BorderStyle_Solid
                                          : QTextFrameFormat::BorderStyle_None;
        // An automatic (-1) or unknown colour index gives an invalid colour, which draws black.
        QColor color = m_colors.at(border.color);
        if (!color.isValid())
            color = Qt::black;
        switch (side) {
        case Top:
            format.setTopBorder(width);
            format.setTopBorderStyle(style);
            format.setTopBorderBrush(color);
            break;
        case Left:
            format.setLeftBorder(width);
            format.setLeftBorderStyle(style);
            format.setLeftBorderBrush(color);
            break;
        case Bottom:
            format.setBottomBorder(width);
            format.setBottomBorderStyle(style);
            format.setBottomBorderBrush(color);
            break;
        case Right:
            format.setRightBorder(width);
            format.setRightBorderStyle(style);
            format.setRightBorderBrush(color);
            break;
        }
    }

    // \clcbpat under \clcfpat at \clshdng: the pattern colour covers that share of the cell.
    QColor shading(const CellDefinition &cell) const {
        // With no shading (0 or -1) the background alone is used; an invalid one leaves the cell
        // without a background.
        const QColor background = m_colors.at(cell.background);
        if (cell.shading <= 0)
            return background;
        QColor pattern = m_colors.at(cell.pattern);
        if (!pattern.isValid())
            pattern = Qt::black;
        const QColor under = background.isValid() ? background : QColor(Qt::white);
        // For example \clshdng 2500 with a white background and a black pattern: share 0.25, each
        // channel 255 + (0 − 255) × 0.25 + 0.5 = 191.75, giving 191.
        const double share = std::clamp<int>(cell.shading, 0, 10000) / 10000.0;
        const auto mix = [share](int a, int b) {
            return static_cast<int>(a + (b - a) * share + 0.5);
        };
        return QColor(mix(under.red(), pattern.red()), mix(under.green(), pattern.green()),
                      mix(under.blue(), pattern.blue()));
    }

    // Paragraphs in the cells of a table, nested tables included.
    static qint64 paragraphsIn(const RecordedTable &table) {
        // Each cell counts one for its closing paragraph, plus one per paragraph end and every
        // paragraph of its nested tables: a 2 × 2 table with one paragraph end in one cell counts
        // 5.
        qint64 count = 0;
        for (const RecordedRow &row : table.rows) {
            for (const RecordedCell &cell : row.cells) {
                ++count;
                for (const CellItem &item : cell.items) {
                    if (item.kind == CellItem::Kind::ParagraphEnd)
                        ++count;
                    else if (item.kind == CellItem::Kind::Table)
                        count += paragraphsIn(*item.table);
                }
            }
        }
        return count;
    }

    // Outermost tables cost nothing. At depth 3, 100 paragraphs cost 100 << 2 = 400. A table that
    // does not fit is refused without being charged, so smaller tables may still fit later.
    bool withinNestedBudget(const RecordedTable &table, int depth) {
        if (depth < 2)
            return true;
        const qint64 work = paragraphsIn(table) << (depth - 1);
        if (m_nestedWork + work > kMaxNestedLayoutWork)
            return false;
        m_nestedWork += work;
        return true;
    }

    // Both references must outlive the writer; m_nestedWork is the caller's counter and persists
    // between calls.
    const ColorTable &m_colors;
    qint64 &m_nestedWork;
};

} // namespace

QTextTable *writeTable(QTextCursor &cursor, const RecordedTable &table, const ColorTable &colors,
                       qint64 &nestedWork) {
    // Starts at the table's recorded depth, so a table recorded as nested is checked against the
    // depth limit and the budget.
    return TableWriter(colors, nestedWork).write(cursor, table, table.depth);
}

void writeRowsFlat(QTextCursor &cursor, const std::vector<RecordedRow> &rows) {
    // writeFlat uses no colours and no budget, so an empty colour table and a local counter serve.
    static const ColorTable noColors;
    qint64 noWork = 0;
    TableWriter(noColors, noWork).writeFlat(cursor, rows, true);
}

} // namespace pluvarin::rtf
