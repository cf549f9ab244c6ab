/*
 * Turns the reader's stream of text, format changes and paragraph, cell and row marks into a
 * QTextDocument through one cursor. Text gathers in m_run until the character format, the table
 * depth or the structure changes. flush then inserts it at the cursor or, inside a table, records
 * it as an item of the innermost open cell. Tables sit on a stack, outermost first, and are
 * written only when closed, or row by row once a body table is marked flat. m_blockPara caches the
 * last applied paragraph properties. finish must come last: it trims the final empty paragraph and
 * sets the margins of body tables.
 */
#include "viewer/rtf/rtf_document_builder.h"

#include "shared/rounding.h"
#include "viewer/rtf/rtf_table_writer.h"
#include "viewer/rtf/rtf_tables.h"

#include <QImage>
#include <QSizeF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextOption>
#include <QTextTable>
#include <QUrl>
#include <algorithm>

namespace pluvarin::rtf {
namespace {

// Indents beyond 22 inches only push the text out of sight.
constexpr int kMaxIndentTwips = 31680;

// Clamps to ±22 inches before converting twips to pixels, so a huge value in the file cannot yield
// an enormous margin. Negative indents keep their sign.
double indentPixels(int twips) {
    return std::clamp(twips, -kMaxIndentTwips, kMaxIndentTwips) / kTwipsPerPixel;
}

// Paragraph spacing is never negative: values below zero become 0, and large ones are capped like
// indents.
double spacePixels(int twips) {
    return std::clamp(twips, 0, kMaxIndentTwips) / kTwipsPerPixel;
}

// A decimal tab becomes Qt's delimiter tab. Left falls through to LeftTab, as does any value not
// listed.
QTextOption::TabType tabType(TabKind kind) {
    switch (kind) {
    case TabKind::Right:
        return QTextOption::RightTab;
    case TabKind::Center:
        return QTextOption::CenterTab;
    case TabKind::Decimal:
        return QTextOption::DelimiterTab;
    case TabKind::Left:
        break;
    }
    return QTextOption::LeftTab;
}

} // namespace

DocumentBuilder::DocumentBuilder(QTextDocument &document, const FontTable &fonts,
                                 const ColorTable &colors)
    : m_document(document)
    , m_fonts(fonts)
    , m_colors(colors)
    , m_cursor(&document) {
    // The run format is built from default CharProps before any text arrives, and is made the
    // block's char format so the first, still empty paragraph already carries it.
    m_runFormat = charFormat(m_runChars);
    m_cursor.setBlockCharFormat(m_runFormat);
    // The word processor's default tab stops are half an inch apart.
    setDefaultTab(720);
}

// Filters one character at a time. Control characters below 0x20 are dropped except tab. U+2029
// would start a new block in Qt, so it becomes a line separator and only endParagraph ends
// paragraphs.
void DocumentBuilder::appendDecoded(QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20) {
            if (u == u'\t')
                m_run.append(c);
        } else if (u == 0x2029) {
            m_run.append(QChar(QChar::LineSeparator));
        } else if (u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC) {
            // The document uses these for frames and objects of its own.
            m_run.append(QChar(QChar::ReplacementCharacter));
        } else {
            m_run.append(c);
        }
    }
}

void DocumentBuilder::changeChars(const CharProps &chars) {
    // Flushing first keeps the text gathered so far in its old format. The new QTextCharFormat is
    // cached because building it takes font and colour lookups.
    flush();
    m_runChars = chars;
    m_runFormat = charFormat(chars);
}

void DocumentBuilder::flush() {
    // An empty run inserts nothing. Inside a table the run is not written yet: it becomes a text
    // item of the innermost table's current cell, with its format, and is laid out when that table
    // closes.
    if (m_run.isEmpty())
        return;
    if (m_tables.empty()) {
        m_cursor.insertText(m_run, m_runFormat);
    } else {
        CellItem item;
        item.text = m_run;
        item.chars = m_runFormat;
        m_tables.back()->cell.items.push_back(std::move(item));
    }
    m_run.clear();
}

void DocumentBuilder::changeDepth(int depth) {
    flush();
    // Clamping bounds the stack: a file claiming depth 1000 opens at most kMaxTableDepth+1 tables.
    // Tables deeper than the target are closed innermost first. Missing ones are pushed empty,
    // each with its 1-based place in the stack; going from 1 to 3 pushes depths 2 and 3.
    depth = std::clamp(depth, 0, kMaxTableDepth + 1);
    while (static_cast<int>(m_tables.size()) > depth)
        closeTable();
    while (static_cast<int>(m_tables.size()) < depth) {
        auto table = std::make_shared<RecordedTable>();
        table->depth = static_cast<int>(m_tables.size()) + 1;
        m_tables.push_back(std::move(table));
    }
}

// A table ends where text outside it follows: the row being read, if any, is its last.
void DocumentBuilder::closeTable() {
    // The table leaves the stack first so that the m_tables.empty() test below sees the enclosing
    // table, if any.
    std::shared_ptr<RecordedTable> table = std::move(m_tables.back());
    m_tables.pop_back();
    if (table->cell.hasContent())
        table->cells.push_back(std::move(table->cell));
    if (!table->cells.empty()) {
        // The unfinished row reuses the definition of the row before it, or null if it is the
        // table's first row.
        std::shared_ptr<const RowDefinition> definition =
            table->rows.empty() ? nullptr : table->rows.back().definition;
        table->rows.push_back(RecordedRow{std::move(table->cells), std::move(definition)});
    }
    // A table that never got a row is dropped without a trace.
    if (table->rows.empty())
        return;
    if (!m_tables.empty()) {
        // A nested table becomes one item of the enclosing table's current cell, shared by
        // pointer, and is laid out when the outer table is written.
        CellItem item;
        item.kind = CellItem::Kind::Table;
        item.table = std::move(table);
        m_tables.back()->cell.items.push_back(std::move(item));
        return;
    }
    if (table->flat) {
        // A flat table already wrote its earlier rows in endRow; only the rows read since then are
        // left.
        writeFlatRows(*table);
        return;
    }
    applyBlockFormat(m_blockPara);
    // m_nestedWork is passed to every table written, so one budget spans the whole document.
    // Written tables are collected so that spaceAroundTables can set their margins in finish.
    if (QTextTable *written = writeTable(m_cursor, *table, m_colors, m_nestedWork))
        m_bodyTables.push_back(written);
    m_cursor.movePosition(QTextCursor::End);
    // The paragraph after the table has no format of ours yet.
    m_blockPara.tableDepth = -1;
}

void DocumentBuilder::endCell(int depth, const ParaProps &para, bool implied) {
    // implied is tested before setDepth, because setDepth may open a table and make m_tables
    // non-empty.
    const bool outside = implied && m_tables.empty();
    setDepth(depth);
    flush();
    if (m_tables.empty())
        return;
    // A cell mark in a paragraph that was not in a table: the paragraph is the cell's.
    if (outside)
        moveParagraphIntoCell();
    RecordedTable &table = *m_tables.back();
    // The cell keeps the block format of its closing paragraph and the current char format. It is
    // then moved into the row and replaced by a fresh cell.
    table.cell.lastBlock = blockFormat(para);
    table.cell.lastChars = m_runFormat;
    table.cells.push_back(std::move(table.cell));
    table.cell = RecordedCell{};
}

void DocumentBuilder::moveParagraphIntoCell() {
    const QTextBlock block = m_cursor.block();
    // A block's length counts its trailing separator, so 1 means empty and nothing moves.
    if (block.length() <= 1)
        return;
    std::vector<CellItem> &items = m_tables.back()->cell.items;
    // Each fragment of the current body block becomes a cell item: images by their format, text
    // with its content. The text is then removed from the document so that it appears only in the
    // cell.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        CellItem item;
        item.chars = fragment.charFormat();
        if (item.chars.isImageFormat())
            item.kind = CellItem::Kind::Image;
        else
            item.text = fragment.text();
        items.push_back(std::move(item));
    }
    m_cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    m_cursor.removeSelectedText();
}

void DocumentBuilder::endRow(int depth, std::shared_ptr<const RowDefinition> definition) {
    setDepth(depth);
    flush();
    if (m_tables.empty())
        return;
    RecordedTable &table = *m_tables.back();
    // Text after the row's last cell mark is kept as a cell of its own.
    if (table.cell.hasContent()) {
        table.cell.lastChars = m_runFormat;
        table.cells.push_back(std::move(table.cell));
        table.cell = RecordedCell{};
    }
    // A row mark with no cells adds no row.
    if (table.cells.empty())
        return;
    table.rows.push_back(RecordedRow{std::move(table.cells), std::move(definition)});
    // Cleared after the move because a moved-from vector is left valid but unspecified.
    table.cells.clear();
    // A table in the body with more rows than a table may have is shown flat: its rows
    // need not wait for its end.
    if (m_tables.size() == 1 && (table.flat || table.rows.size() > std::size_t{kMaxTableRows})) {
        // Only body tables go flat (stack size 1). Once the row count passes kMaxTableRows, every
        // row kept so far, this one included, is written and freed. From then on each row is
        // written as it ends.
        table.flat = true;
        writeFlatRows(table);
    }
}

void DocumentBuilder::writeFlatRows(RecordedTable &table) {
    // The rows go straight after the pending paragraph. Setting tableDepth to -1 makes m_blockPara
    // differ from any real ParaProps, so the next applyBlockFormat always sets the format.
    applyBlockFormat(m_blockPara);
    rtf::writeRowsFlat(m_cursor, table.rows);
    table.rows.clear();
    m_cursor.movePosition(QTextCursor::End);
    m_blockPara.tableDepth = -1;
}

void DocumentBuilder::setDefaultTab(int twips) {
    // Zero or negative values keep the previous distance. Larger values are capped at 22 inches;
    // the constructor's 720 twips gives half an inch.
    if (twips <= 0)
        return;
    QTextOption option = m_document.defaultTextOption();
    option.setTabStopDistance(std::min(twips, kMaxIndentTwips) / kTwipsPerPixel);
    m_document.setDefaultTextOption(option);
}

void DocumentBuilder::applyBlockFormat(const ParaProps &para) {
    // Sets the block format only when the properties differ from those last applied, so runs of
    // paragraphs with the same properties cost one comparison each.
    if (!(para == m_blockPara)) {
        m_cursor.setBlockFormat(blockFormat(para));
        m_blockPara = para;
    }
}

void DocumentBuilder::endParagraph(const ParaProps &para) {
    setDepth(para.tableDepth);
    flush();
    // Inside a table the paragraph end is recorded as an item carrying both formats. In the body
    // the current block takes para's format, and a new block starts with the same format and the
    // run's char format.
    if (!m_tables.empty()) {
        CellItem item;
        item.kind = CellItem::Kind::ParagraphEnd;
        item.chars = m_runFormat;
        item.block = blockFormat(para);
        m_tables.back()->cell.items.push_back(std::move(item));
        return;
    }
    applyBlockFormat(para);
    m_cursor.insertBlock(blockFormat(para), m_runFormat);
}

void DocumentBuilder::startParagraph(const ParaProps &para) {
    setDepth(para.tableDepth);
    flush();
    // In a cell the paragraph holds something unless the cell is empty or its last item already
    // ends a paragraph. In the body, a block length above 1 means it holds text.
    if (!m_tables.empty()) {
        const std::vector<CellItem> &items = m_tables.back()->cell.items;
        if (!items.empty() && items.back().kind != CellItem::Kind::ParagraphEnd)
            endParagraph(para);
    } else if (m_cursor.block().length() > 1) {
        endParagraph(para);
    }
}

void DocumentBuilder::insertSeparator(const ParaProps &para) {
    ParaProps body = para;
    // Depth 0 puts the rule in the body, closing any open tables first.
    body.tableDepth = 0;
    startParagraph(body);
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    // setBlockFormat replaces the whole block format, so the rule's paragraph has no indents or
    // spacing. m_blockPara is then reset, so the paragraph after it starts from default
    // properties.
    m_cursor.setBlockFormat(rule);
    m_blockPara = ParaProps{};
    m_cursor.insertBlock(blockFormat(m_blockPara), m_runFormat);
}

void DocumentBuilder::insertImage(const QImage &image, const QSizeF &size) {
    flush();
    // Each image gets a unique resource name from a counter; the third image is "rtfimage:3".
    const QUrl name(QStringLiteral("rtfimage:%1").arg(++m_imageCount));
    m_document.addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    // Merging the run format places the image in the run's font and colours. The width and height
    // are then set from size.
    format.merge(m_runFormat);
    format.setName(name.toString());
    format.setWidth(size.width());
    format.setHeight(size.height());
    if (!m_tables.empty()) {
        CellItem item;
        item.kind = CellItem::Kind::Image;
        item.chars = format;
        m_tables.back()->cell.items.push_back(std::move(item));
        return;
    }
    m_cursor.insertImage(format);
}

// Qt leaves out the space after the paragraph before a table and before the one after it:
// the table's own margins give that space instead.
void DocumentBuilder::spaceAroundTables() {
    for (QTextTable *table : m_bodyTables) {
        // These are the blocks just before the table's first position and just after its last. If
        // there is none, the block is invalid and the margin is 0. A paragraph with a 10 px bottom
        // margin before a table gives the table a 10 px top margin.
        const QTextBlock before = m_document.findBlock(table->firstPosition() - 1);
        const QTextBlock after = m_document.findBlock(table->lastPosition() + 1);
        QTextTableFormat format = table->format();
        format.setTopMargin(before.isValid() ? before.blockFormat().bottomMargin() : 0);
        format.setBottomMargin(after.isValid() ? after.blockFormat().topMargin() : 0);
        table->setFormat(format);
    }
}

void DocumentBuilder::finish(const ParaProps &para) {
    // Depth 0 closes every table still open, so each of them is written before the final paragraph
    // is formatted.
    setDepth(0);
    flush();
    ParaProps body = para;
    body.tableDepth = 0;
    applyBlockFormat(body);
    // The document's last paragraph mark ends its last paragraph; it does not start
    // another. The paragraph after a table is the document's own and stays.
    if (m_cursor.block().length() == 1 && m_cursor.blockNumber() > 0) {
        // The empty last block is removed only when neither it nor the character before it lies in
        // a table. Deleting the separator before it merges it into the previous paragraph.
        QTextCursor before(m_cursor);
        before.movePosition(QTextCursor::PreviousCharacter);
        if (before.currentTable() == nullptr && m_cursor.currentTable() == nullptr)
            m_cursor.deletePreviousChar();
    }
    spaceAroundTables();
}

void DocumentBuilder::tablesChanged(int defaultFont) {
    // Flushes under the old tables, then rebuilds the run format from the same CharProps against
    // the new ones.
    flush();
    m_defaultFont = defaultFont;
    m_runFormat = charFormat(m_runChars);
}

QTextCharFormat DocumentBuilder::charFormat(const CharProps &chars) const {
    QTextCharFormat format;
    // A negative font index means the document's default font.
    const FontEntry *font = m_fonts.find(chars.font < 0 ? m_defaultFont : chars.font);
    // A symbol font's characters arrive mapped to Unicode; the font itself would draw
    // them as its own pictures again, so they take the document's font.
    if (font == nullptr || font->symbol != SymbolFont::None)
        font = m_fonts.find(m_defaultFont);
    // If even the default font is a symbol font, no family is set and Qt's document font is used.
    if (font != nullptr && font->symbol != SymbolFont::None)
        font = nullptr;
    if (font != nullptr && !font->family.isEmpty())
        format.setFontFamilies(QStringList{font->family});
    // Sizes are kept in half points; a value of 21 gives 10.5 pt.
    format.setFontPointSize(chars.halfPoints / 2.0);
    if (chars.bold)
        format.setFontWeight(QFont::Bold);
    if (chars.italic)
        format.setFontItalic(true);
    // The value is cast unchanged, so it must already be one of Qt's UnderlineStyle numbers.
    if (chars.underline != 0)
        format.setUnderlineStyle(static_cast<QTextCharFormat::UnderlineStyle>(chars.underline));
    // All caps wins when both flags are set.
    if (chars.allCaps)
        format.setFontCapitalization(QFont::AllUppercase);
    else if (chars.smallCaps)
        format.setFontCapitalization(QFont::SmallCaps);
    if (chars.spacing != 0) {
        // Letter spacing is converted from twips to absolute pixels rather than a percentage.
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(chars.spacing / kTwipsPerPixel);
    }
    if (chars.strike)
        format.setFontStrikeOut(true);
    if (chars.vertical == VerticalPosition::Super)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (chars.vertical == VerticalPosition::Sub)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // Only a valid colour is applied, so an entry the table cannot resolve leaves Qt's default
    // colour.
    if (const QColor color = m_colors.at(chars.foreground); color.isValid())
        format.setForeground(color);
    if (const QColor color = m_colors.at(chars.background); color.isValid())
        format.setBackground(color);
    return format;
}

// Static and free of member state, so table code can build cell paragraph formats without a
// builder.
QTextBlockFormat DocumentBuilder::blockFormat(const ParaProps &para) {
    QTextBlockFormat format;
    switch (para.alignment) {
    case Alignment::Left:
        format.setAlignment(Qt::AlignLeft);
        break;
    case Alignment::Right:
        format.setAlignment(Qt::AlignRight);
        break;
    case Alignment::Center:
        format.setAlignment(Qt::AlignHCenter);
        break;
    case Alignment::Justify:
        format.setAlignment(Qt::AlignJustify);
        break;
    }
    if (para.leftIndent != 0)
        format.setLeftMargin(indentPixels(para.leftIndent));
    if (para.rightIndent != 0)
        format.setRightMargin(indentPixels(para.rightIndent));
    if (para.firstIndent != 0)
        format.setTextIndent(indentPixels(para.firstIndent));
    // Automatic space is the word processor's 14 points, whatever the value beside it.
    constexpr int kAutoSpace = 280;
    // An automatic flag overrides the explicit amount. Zero or negative amounts set no margin at
    // all.
    const int before = para.autoBefore ? kAutoSpace : para.spaceBefore;
    const int after = para.autoAfter ? kAutoSpace : para.spaceAfter;
    if (before > 0)
        format.setTopMargin(spacePixels(before));
    if (after > 0)
        format.setBottomMargin(spacePixels(after));
    if (para.lineSpacing != 0) {
        // The magnitude is capped at 22 inches. When marked as a multiple and positive, it is a
        // fraction of 240 twips: 360 gives 150%. A negative value is an exact height; a positive
        // one without the flag is a minimum height.
        const int height = std::min(std::abs(para.lineSpacing), kMaxIndentTwips);
        if (para.lineMultiple && para.lineSpacing > 0)
            format.setLineHeight(height * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
        else if (para.lineSpacing < 0)
            format.setLineHeight(height / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
        else
            format.setLineHeight(height / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
    }
    if (!para.tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        tabs.reserve(qsizetype(para.tabs.size()));
        for (const TabStop &stop : para.tabs) {
            // Qt counts tab positions from where the line starts, the word processor
            // from the edge of the text area: the stops are moved by the first line's
            // indent, where tabs are almost always used.
            const double position = indentPixels(stop.position) - indentPixels(para.leftIndent) -
                                    indentPixels(para.firstIndent);
            // Decimal stops align on a comma.
            tabs.append(QTextOption::Tab(std::max(0.0, position), tabType(stop.kind),
                                         stop.kind == TabKind::Decimal ? QChar(u',') : QChar()));
        }
        format.setTabPositions(tabs);
    }
    return format;
}

} // namespace pluvarin::rtf
