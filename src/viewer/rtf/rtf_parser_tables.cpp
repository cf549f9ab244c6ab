// Tables: row definitions (\trowd ... \cellx) and the marks that end cells and rows.
#include "viewer/rtf/rtf_parser.h"

#include <algorithm>

namespace pluvarin::rtf {
namespace {

// Cell edges beyond 22 inches either way only push cells out of sight.
constexpr int kMaxEdge = 31680;

// An absent parameter becomes 0, and the value is clamped to -1..32767 so it fits the 16-bit
// fields: 40000 gives 32767 and -5 gives -1.
std::int16_t small(std::optional<int> parameter) {
    return static_cast<std::int16_t>(std::clamp(parameter.value_or(0), -1, 32767));
}

} // namespace

// The depth of the table that a nested mark or definition belongs to.
int Parser::nestedLevel() const {
    // The minimum of 2 makes a nested mark count as nested even when the paragraph's depth is 0 or
    // 1: depth 0 gives 2, depth 3 gives 3. The top is kMaxTableDepth + 1, the same ceiling
    // TableDepth is clamped to.
    return std::clamp(m_state.para.tableDepth, 2, kMaxTableDepth + 1);
}

// Marks are acted on only in body text; a cell mark inside the font table, colour table, style
// sheet or a picture is dropped.
void Parser::endCell(Keyword keyword) {
    if (m_state.destination != Destination::Text)
        return;
    beginMark();
    // A cell mark in a paragraph that never declared itself in a table still ends a cell. The flag
    // records this until the next row mark clears it.
    const bool implied = m_state.para.tableDepth == 0;
    if (implied)
        m_impliedTable = true;
    // A plain cell mark always closes a level-1 cell; a nested one closes a cell at the
    // paragraph's nested level.
    m_out.endCell(keyword == Keyword::Cell ? 1 : nestedLevel(), outputPara(), implied);
}

void Parser::endRow(Keyword keyword) {
    if (m_state.destination != Destination::Text)
        return;
    beginMark();
    // The row is handed the definition of its own level, so an outer row and a nested row each get
    // the definition built for their level.
    const int level = keyword == Keyword::Row ? 1 : nestedLevel();
    m_out.endRow(level, rowDefinition(level));
    // After any row mark, a later cell mark outside a table again starts an implied table.
    m_impliedTable = false;
}

// One shared snapshot is kept per level. It is reused as long as the current definition compares
// equal, so consecutive rows with identical definitions share one object. Any change makes a fresh
// copy, and snapshots already handed out keep their old values.
std::shared_ptr<const RowDefinition> Parser::rowDefinition(int level) {
    std::shared_ptr<const RowDefinition> &snapshot = m_rowSnapshots[std::size_t(level)];
    const RowDefinition &current = m_rowDefinitions[std::size_t(level)];
    if (!snapshot || !(*snapshot == current))
        snapshot = std::make_shared<const RowDefinition>(current);
    return snapshot;
}

// Returns the border that the next border-property keyword edits, or null when no cell or row
// border was selected. For a row, sides 0 to 3 index the four outer borders, side 4 is the inside
// horizontal border, and any higher side is the inside vertical one.
Border *Parser::borderTarget() {
    switch (m_borderOwner) {
    case BorderOwner::Cell:
        return &m_nextCell.borders[std::size_t(m_borderSide)];
    case BorderOwner::Row: {
        RowDefinition &row = m_rowDefinitions[std::size_t(m_definitionLevel)];
        if (m_borderSide < 4)
            return &row.borders[std::size_t(m_borderSide)];
        return m_borderSide == 4 ? &row.insideHorizontal : &row.insideVertical;
    }
    case BorderOwner::None:
        break;
    }
    return nullptr;
}

void Parser::handleTable(const KeywordInfo &info, std::optional<int> parameter) {
    // This reference is bound to the level current on entry. RowDefaults changes the level but
    // never uses it, so the stale reference does no harm there.
    RowDefinition &row = m_rowDefinitions[std::size_t(m_definitionLevel)];
    const int value = parameter.value_or(0);
    switch (info.keyword) {
    case Keyword::NestedTableProps:
        m_state.nestedTableProps = true;
        return;
    case Keyword::RowDefaults:
        // A row definition goes to the nested level only when the nested-table-properties flag is
        // set in the current group state; otherwise it always goes to level 1.
        m_definitionLevel = m_state.nestedTableProps ? nestedLevel() : 1;
        m_rowDefinitions[std::size_t(m_definitionLevel)] = RowDefinition{};
        m_nextCell = CellDefinition{};
        m_borderOwner = BorderOwner::None;
        return;
    case Keyword::CellEdge:
        // Cell properties collect in m_nextCell until a cell edge fixes the right edge and appends
        // the cell. Past kMaxCellDefinitions the cell is dropped, but the pending properties and
        // border selection are still reset.
        if (row.cells.size() < std::size_t{kMaxCellDefinitions}) {
            m_nextCell.right = std::clamp(value, -kMaxEdge, kMaxEdge);
            row.cells.push_back(m_nextCell);
        }
        m_nextCell = CellDefinition{};
        m_borderOwner = BorderOwner::None;
        return;
    case Keyword::RowLeft:
        row.left = std::clamp(value, -kMaxEdge, kMaxEdge);
        return;
    case Keyword::RowLeftAlign:
        row.alignment = RowAlignment::Left;
        return;
    case Keyword::RowCenter:
        row.alignment = RowAlignment::Center;
        return;
    case Keyword::RowRight:
        row.alignment = RowAlignment::Right;
        return;
    case Keyword::RowGap:
        // Gaps and paddings are clamped to 0..1440 twips, one inch; a negative value becomes 0.
        row.gap = std::clamp(value, 0, 1440);
        return;
    case Keyword::RowPadding:
        row.padding[info.style] = std::clamp(value, 0, 1440);
        return;
    case Keyword::CellPadding:
        m_nextCell.padding[info.style] = static_cast<std::int16_t>(std::clamp(value, 0, 1440));
        return;
    case Keyword::RowHeader:
        row.header = true;
        return;
    case Keyword::CellMergeFirst:
        m_nextCell.horizontal = CellMerge::First;
        return;
    case Keyword::CellMerged:
        m_nextCell.horizontal = CellMerge::Merged;
        return;
    case Keyword::CellVerticalFirst:
        m_nextCell.vertical = CellMerge::First;
        return;
    case Keyword::CellVerticalMerged:
        m_nextCell.vertical = CellMerge::Merged;
        return;
    // The selected side stays the target for style, width and colour keywords until another border
    // is selected, a cell edge ends the cell, or a new row definition starts.
    case Keyword::CellBorder:
        m_borderOwner = BorderOwner::Cell;
        m_borderSide = info.style;
        return;
    case Keyword::RowBorder:
        m_borderOwner = BorderOwner::Row;
        m_borderSide = info.style;
        return;
    case Keyword::OtherBorder:
        m_borderOwner = BorderOwner::None;
        return;
    case Keyword::BorderStyle:
    case Keyword::BorderNone:
    case Keyword::BorderWidth:
    case Keyword::BorderColor:
        // Border properties with no selected border, including those after OtherBorder, are
        // discarded.
        if (Border *border = borderTarget(); border != nullptr) {
            if (info.keyword == Keyword::BorderStyle)
                border->present = true;
            else if (info.keyword == Keyword::BorderNone)
                border->present = false;
            else if (info.keyword == Keyword::BorderWidth)
                border->width = std::max<std::int16_t>(0, small(parameter));
            else
                border->color = small(parameter);
        }
        return;
    case Keyword::CellBackground:
        m_nextCell.background = small(parameter);
        return;
    case Keyword::CellPattern:
        m_nextCell.pattern = small(parameter);
        return;
    case Keyword::CellShading:
        m_nextCell.shading = small(parameter);
        return;
    case Keyword::CellAlignTop:
        m_nextCell.align = CellVertical::Top;
        return;
    case Keyword::CellAlignCenter:
        m_nextCell.align = CellVertical::Center;
        return;
    case Keyword::CellAlignBottom:
        m_nextCell.align = CellVertical::Bottom;
        return;
    default:
        return;
    }
}

} // namespace pluvarin::rtf
