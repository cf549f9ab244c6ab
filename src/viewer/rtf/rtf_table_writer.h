#pragma once

#include "viewer/rtf/rtf_table_model.h"

class QTextCursor;

namespace pluvarin::rtf {

class ColorTable;

// Writes a recorded table at the cursor, which stands in an empty paragraph, as a
// QTextTable made in one call; a table too large or nested too deep is written flat,
// one paragraph per row with its cells' texts separated by tabs. The cursor ends in
// the paragraph after the table.
void writeTable(QTextCursor &cursor, const RecordedTable &table, const ColorTable &colors);

} // namespace pluvarin::rtf
