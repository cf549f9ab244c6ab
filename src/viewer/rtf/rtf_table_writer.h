#pragma once

#include "viewer/rtf/rtf_table_model.h"

#include <QtGlobal>
#include <vector>

class QTextCursor;
class QTextTable;

namespace pluvarin::rtf {

class ColorTable;

// What laying nested tables out may cost in one document. Qt lays a nested table's
// content out about twice for every table around it, so each paragraph of a table at
// depth d (1 the outermost) counts 2^(d-1); a nested table past the budget is flat.
constexpr qint64 kMaxNestedLayoutWork = 32768;

// Writes a recorded table at the end of the cursor's paragraph as a QTextTable made in
// one call; a table too large, nested too deep or past the nested layout budget is
// written flat, one paragraph per row with its cells' texts separated by tabs. The
// cursor ends in the paragraph after the table. nestedWork counts the budget spent.
// Gives the table made, or nullptr when the table was written flat.
QTextTable *writeTable(QTextCursor &cursor, const RecordedTable &table, const ColorTable &colors,
                       qint64 &nestedWork);

// Writes rows flat, each a paragraph of its cells' texts separated by tabs, from a
// paragraph of their own on; the cursor ends in the paragraph after them.
void writeRowsFlat(QTextCursor &cursor, const std::vector<RecordedRow> &rows);

} // namespace pluvarin::rtf
