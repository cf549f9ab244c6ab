#pragma once

#include "viewer/rtf/rtf_table_model.h"

#include <utility>
#include <vector>

namespace pluvarin::rtf {

// Where one cell of the rows sits on the table's grid of columns.
struct CellPlacement {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    int cell = 0; // index of the cell in its row, whose definition it takes
    // Cells merged into this one (row, cell index): their content follows its own.
    std::vector<std::pair<int, int>> merged;
};

// The grid a word processor spreads rows over: a column between every two cell edges
// that any row has, each cell spanning the columns between its own edges.
struct TableGrid {
    std::vector<int> columnWidths; // twips
    std::vector<CellPlacement> cells;
    int left = 0; // twips: the leftmost edge
};

// Lays the rows out on their grid. Edges out of order are pushed right of the edge
// before them; a merge with nothing to merge into leaves the cell on its own.
TableGrid gridOf(const std::vector<RecordedRow> &rows);

} // namespace pluvarin::rtf
