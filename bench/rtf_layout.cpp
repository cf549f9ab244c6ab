/*
 * Turns a built QTextDocument into a JSON description of its paragraph and table layout, with
 * lengths in points. layoutOf walks every block in document order and passes each to paragraphOf,
 * which reads the block format. It then recurses through the frame tree with collectTables, where
 * tableOf summarises each table's grid, spans, column widths and borders. Small helpers convert
 * pixels to points, rounded to hundredths, and map Qt enums to the names used in the output. No
 * state is shared between calls; each call builds fresh arrays.
 */
#include "rtf_layout.h"

#include <QJsonArray>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cmath>

namespace pluvarin::bench {
namespace {

// The document counts lengths in pixels of 1/96 inch.
double points(double pixels) {
    // 0.75 is 72/96 points per pixel, rounded to two decimals: 16 px gives 12 pt, 13 px gives 9.75
    // pt.
    return std::round(pixels * 0.75 * 100) / 100;
}

QString alignmentName(Qt::Alignment alignment) {
    // Drops the vertical bits first, so an alignment such as AlignHCenter|AlignVCenter is judged
    // only by its horizontal part.
    alignment &= Qt::AlignHorizontal_Mask;
    // Order decides combined flags: center wins over justify, and justify over right.
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        return QStringLiteral("right");
    // Left, leading, absolute-only and no horizontal flag at all come out as "left".
    return QStringLiteral("left");
}

QJsonValue lineOf(const QTextBlockFormat &format) {
    const double height = format.lineHeight();
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // Proportional 100 is single spacing, and 0 is treated the same way, so neither is
        // reported; 150 comes out as {"percent": 150}.
        if (height == 100 || height == 0)
            return QJsonValue::Null;
        return QJsonObject{{QStringLiteral("percent"), std::round(height * 100) / 100}};
    case QTextBlockFormat::FixedHeight:
        return QJsonObject{{QStringLiteral("exact_pt"), points(height)}};
    case QTextBlockFormat::MinimumHeight:
        // A minimum height of 0 sets no minimum, so it is reported as no line rule.
        if (height == 0)
            return QJsonValue::Null;
        return QJsonObject{{QStringLiteral("at_least_pt"), points(height)}};
    case QTextBlockFormat::LineDistanceHeight:
        return QJsonObject{{QStringLiteral("leading_pt"), points(height)}};
    // SingleHeight and any other type have no reference field.
    default:
        return QJsonValue::Null;
    }
}

QString tabTypeName(QTextOption::TabType type) {
    switch (type) {
    case QTextOption::RightTab:
        return QStringLiteral("right");
    case QTextOption::CenterTab:
        return QStringLiteral("center");
    case QTextOption::DelimiterTab:
        return QStringLiteral("char");
    default:
        // LeftTab and any unlisted type fall back to "left".
        return QStringLiteral("left");
    }
}

int tableDepth(const QTextTable *table) {
    int depth = 0;
    // Starts at the parent frame, so the table itself is not counted: a top-level table has depth
    // 0, a table inside one of its cells has depth 1.
    for (QTextFrame *frame = table->parentFrame(); frame != nullptr; frame = frame->parentFrame()) {
        if (qobject_cast<QTextTable *>(frame) != nullptr)
            ++depth;
    }
    return depth;
}

bool hasBorder(const QTextTableCellFormat &format) {
    const auto side = [](double width, QTextFrameFormat::BorderStyle style) {
        // A side counts only when it has both a positive width and a visible style.
        return width > 0 && style != QTextFrameFormat::BorderStyle_None;
    };
    return side(format.topBorder(), format.topBorderStyle()) ||
           side(format.leftBorder(), format.leftBorderStyle()) ||
           side(format.bottomBorder(), format.bottomBorderStyle()) ||
           side(format.rightBorder(), format.rightBorderStyle());
}

QJsonObject tableOf(const QTextTable &table) {
    QJsonArray cellsPerRow;
    QJsonArray coveredPerRow;
    QJsonArray spans;
    bool borders = false;
    for (int row = 0; row < table.rows(); ++row) {
        int cells = 0;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // For a position covered by a spanning cell, cellAt returns that cell, whose origin
            // lies elsewhere; skipping it counts each cell once, at its top-left corner. A 2×3 row
            // whose first cell spans two columns gives 2 cells, 1 covered, and the span [0, 0, 1,
            // 2].
            if (cell.row() != row || cell.column() != column)
                continue;
            ++cells;
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                spans.append(QJsonArray{row, column, cell.rowSpan(), cell.columnSpan()});
            // Becomes true as soon as any cell origin has a visible side.
            borders = borders || hasBorder(cell.format().toTableCellFormat());
        }
        cellsPerRow.append(cells);
        coveredPerRow.append(table.columns() - cells);
    }
    QJsonArray widths;
    // Each constraint's raw value is passed through the pixel-to-point conversion; a table without
    // constraints gives an empty list.
    for (const QTextLength &width : table.format().columnWidthConstraints())
        widths.append(points(width.rawValue()));
    return QJsonObject{{QStringLiteral("depth"), tableDepth(&table)},
                       {QStringLiteral("rows"), table.rows()},
                       {QStringLiteral("cols"), table.columns()},
                       {QStringLiteral("cells_per_row"), cellsPerRow},
                       {QStringLiteral("covered_per_row"), coveredPerRow},
                       {QStringLiteral("spans"), spans},
                       {QStringLiteral("col_widths_pt"), widths},
                       {QStringLiteral("borders"), borders}};
}

QJsonObject paragraphOf(const QTextBlock &block) {
    const QTextBlockFormat format = block.blockFormat();
    // Only the first 40 UTF-16 units are kept, and soft line breaks become "\n".
    QString text = block.text().left(40);
    text.replace(QChar::LineSeparator, u'\n');
    QJsonArray tabs;
    for (const QTextOption::Tab &tab : format.tabPositions()) {
        // Qt counts tab stops from where the first line starts, the reference from the
        // margin.
        const double fromMargin = tab.position + format.leftMargin() + format.textIndent();
        tabs.append(QJsonObject{{QStringLiteral("pos"), points(fromMargin)},
                                {QStringLiteral("type"), tabTypeName(tab.type)}});
    }
    // NFC composes accents so that decomposed and precomposed letters compare equal.
    return QJsonObject{{QStringLiteral("text"), text.normalized(QString::NormalizationForm_C)},
                       {QStringLiteral("in_table"), QTextCursor(block).currentTable() != nullptr},
                       {QStringLiteral("align"), alignmentName(format.alignment())},
                       {QStringLiteral("left_pt"), points(format.leftMargin())},
                       {QStringLiteral("right_pt"), points(format.rightMargin())},
                       {QStringLiteral("first_line_pt"), points(format.textIndent())},
                       {QStringLiteral("before_pt"), points(format.topMargin())},
                       {QStringLiteral("after_pt"), points(format.bottomMargin())},
                       {QStringLiteral("line"), lineOf(format)},
                       {QStringLiteral("tabs_pt"), tabs},
                       {QStringLiteral("list"), false}};
}

// Tables in document order, each before the tables nested in it.
void collectTables(QTextFrame *frame, QJsonArray &tables) {
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables.append(tableOf(*table));
        // Recurses into every child frame, tables included, so tables nested in cells are reached
        // after their parent.
        collectTables(child, tables);
    }
}

} // namespace

QJsonObject layoutOf(const QTextDocument &document) {
    QJsonArray paragraphs;
    // Block iteration also passes through the blocks inside table cells, so cell paragraphs appear
    // here with in_table true.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs.append(paragraphOf(block));
    QJsonArray tables;
    collectTables(document.rootFrame(), tables);
    return QJsonObject{
        {QStringLiteral("tabs_relative_to_indent"), false},
        {QStringLiteral("default_tab_pt"), points(document.defaultTextOption().tabStopDistance())},
        {QStringLiteral("paragraphs"), paragraphs},
        {QStringLiteral("tables"), tables}};
}

} // namespace pluvarin::bench
