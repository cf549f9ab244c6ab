#include "viewer/rtf/rtf_table_grid.h"

#include <QtGlobal>
#include <algorithm>
#include <map>

namespace pluvarin::rtf {
namespace {

// The narrowest cell: one point.
constexpr int kMinCellWidth = 20;
// A cell without an edge of its own is as wide as the one before it, or an inch.
constexpr int kDefaultCellWidth = 1440;

struct RowCell {
    int index = 0;
    int left = 0;
    int right = 0;
    std::vector<int> merged; // cells merged into it from the right
};

const RowDefinition &definitionOf(const RecordedRow &row) {
    static const RowDefinition none;
    return row.definition ? *row.definition : none;
}

std::vector<RowCell> cellsOf(const RecordedRow &row) {
    const std::vector<CellDefinition> &definitions = definitionOf(row).cells;
    const std::size_t count = std::max(row.cells.size(), definitions.size());
    std::vector<RowCell> cells;
    const int left = definitionOf(row).left;
    int previous = left;
    int lastWidth = kDefaultCellWidth;
    // More cells than edges: the cells share the row's width evenly, as the word
    // processor spreads them.
    const bool even = !definitions.empty() && row.cells.size() > definitions.size();
    const qint64 width = even ? qint64{definitions.back().right} - left : 0;
    for (std::size_t i = 0; i < count; ++i) {
        int right = 0;
        if (even)
            right = static_cast<int>(left + width * qint64(i + 1) / qint64(count));
        else
            right = i < definitions.size() ? definitions[i].right : previous + lastWidth;
        right = std::max(right, previous + kMinCellWidth);
        lastWidth = right - previous;
        const bool mergedLeft =
            !even && i < definitions.size() && definitions[i].horizontal == CellMerge::Merged;
        if (mergedLeft && !cells.empty()) {
            cells.back().right = right;
            cells.back().merged.push_back(static_cast<int>(i));
        } else {
            cells.push_back(RowCell{static_cast<int>(i), previous, right, {}});
        }
        previous = right;
    }
    return cells;
}

CellMerge verticalMerge(const RecordedRow &row, int cell) {
    const auto index = static_cast<std::size_t>(cell);
    const RowDefinition &definition = definitionOf(row);
    return index < definition.cells.size() ? definition.cells[index].vertical : CellMerge::None;
}

} // namespace

TableGrid gridOf(const std::vector<RecordedRow> &rows) {
    TableGrid grid;
    std::vector<std::vector<RowCell>> rowCells;
    rowCells.reserve(rows.size());
    std::vector<int> edges;
    for (const RecordedRow &row : rows) {
        rowCells.push_back(cellsOf(row));
        for (const RowCell &cell : rowCells.back()) {
            edges.push_back(cell.left);
            edges.push_back(cell.right);
        }
        if (edges.size() > 4 * std::size_t{kMaxTableColumns}) {
            std::sort(edges.begin(), edges.end());
            edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
            // Too many columns: the table is shown flat, its grid is not needed.
            if (edges.size() > std::size_t{kMaxTableColumns} + 1) {
                grid.columnWidths.assign(edges.size() - 1, kMinCellWidth);
                return grid;
            }
        }
    }
    std::sort(edges.begin(), edges.end());
    // Edges closer than a cell may be narrow are one: rows meant to line up seldom do to
    // the twip.
    edges.erase(std::unique(edges.begin(), edges.end(),
                            [](int kept, int next) { return next - kept < kMinCellWidth; }),
                edges.end());
    if (edges.size() < 2)
        edges = {0, kDefaultCellWidth};
    grid.left = edges.front();
    for (std::size_t i = 1; i < edges.size(); ++i)
        grid.columnWidths.push_back(edges[i] - edges[i - 1]);
    // The column an edge stands at: the last kept edge at or before it.
    const auto columnAt = [&edges](int edge) {
        const auto after = std::upper_bound(edges.begin(), edges.end(), edge);
        return std::max(0, static_cast<int>(after - edges.begin()) - 1);
    };
    // The open vertical merge of each first column: the index of its placement.
    std::map<int, std::size_t> openMerges;
    for (std::size_t r = 0; r < rowCells.size(); ++r) {
        std::map<int, std::size_t> stillOpen;
        for (const RowCell &cell : rowCells[r]) {
            const int column = columnAt(cell.left);
            const int span = columnAt(cell.right) - column;
            const CellMerge vertical = verticalMerge(rows[r], cell.index);
            const auto open = openMerges.find(column);
            if (vertical == CellMerge::Merged && open != openMerges.end() &&
                grid.cells[open->second].columnSpan == span) {
                CellPlacement &first = grid.cells[open->second];
                ++first.rowSpan;
                first.merged.emplace_back(static_cast<int>(r), cell.index);
                for (const int merged : cell.merged)
                    first.merged.emplace_back(static_cast<int>(r), merged);
                stillOpen[column] = open->second;
                continue;
            }
            CellPlacement placement{static_cast<int>(r), column, 1, span, cell.index, {}};
            for (const int merged : cell.merged)
                placement.merged.emplace_back(static_cast<int>(r), merged);
            grid.cells.push_back(std::move(placement));
            if (vertical == CellMerge::First)
                stillOpen[column] = grid.cells.size() - 1;
        }
        openMerges = std::move(stillOpen);
    }
    return grid;
}

} // namespace pluvarin::rtf
