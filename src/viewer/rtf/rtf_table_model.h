#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pluvarin::rtf {

// Tables larger than these are shown flat: Qt's table layout grows steeply with them.
constexpr int kMaxTableRows = 5000;
constexpr int kMaxTableColumns = 64;
// Cell edges kept for one row definition; later ones are ignored.
constexpr int kMaxCellDefinitions = 10000;

enum Side : std::uint8_t { Top, Left, Bottom, Right };

struct Border {
    std::int16_t width = 0;  // twips; 0 draws the thinnest line
    std::int16_t color = -1; // index in the colour table, -1 for automatic
    bool present = false;    // a line style other than none was given

    bool operator==(const Border &) const = default;
};

enum class CellMerge : std::uint8_t { None, First, Merged };
enum class CellVertical : std::uint8_t { Top, Center, Bottom };

// One cell of a row definition: \cellx and the \cl words before it.
struct CellDefinition {
    int right = 0; // twips from the left edge of the text area
    CellMerge horizontal = CellMerge::None;
    CellMerge vertical = CellMerge::None;
    CellVertical align = CellVertical::Top;
    std::array<Border, 4> borders{};
    std::array<std::int16_t, 4> padding{-1, -1, -1, -1}; // twips; -1: the row's padding
    std::int16_t background = -1;                        // \clcbpat
    std::int16_t pattern = -1;                           // \clcfpat
    std::int16_t shading = -1;                           // \clshdng, in hundredths of a percent

    bool operator==(const CellDefinition &) const = default;
};

enum class RowAlignment : std::uint8_t { Left, Center, Right };

// \trowd and what follows it up to the row's end.
struct RowDefinition {
    std::vector<CellDefinition> cells;
    int left = 0; // \trleft
    int gap = -1; // \trgaph: half the space between cells
    std::array<int, 4> padding{-1, -1, -1, -1};
    std::array<Border, 4> borders{}; // \trbrdrt/l/b/r: the table's outer edges
    Border insideHorizontal;         // \trbrdrh
    Border insideVertical;           // \trbrdrv
    RowAlignment alignment = RowAlignment::Left;
    bool header = false;

    bool operator==(const RowDefinition &) const = default;
};

struct RecordedTable;

// A piece of a cell's content, kept until the table it belongs to is complete.
struct CellItem {
    enum class Kind : std::uint8_t { Text, ParagraphEnd, Image, Table };
    Kind kind = Kind::Text;
    QString text;
    QTextCharFormat chars;  // of the text, of the picture, or of the paragraph mark
    QTextBlockFormat block; // ParagraphEnd: the format of the paragraph it ends
    std::shared_ptr<RecordedTable> table;
};

struct RecordedCell {
    std::vector<CellItem> items;
    QTextBlockFormat lastBlock; // the format of the cell's last paragraph
    QTextCharFormat lastChars;
    bool hasContent() const { return !items.empty(); }
};

struct RecordedRow {
    std::vector<RecordedCell> cells;
    // Rows with the same definition share it.
    std::shared_ptr<const RowDefinition> definition;
};

// A table read so far: its complete rows and the row and cell being read.
struct RecordedTable {
    std::vector<RecordedRow> rows;
    std::vector<RecordedCell> cells; // of the row being read
    RecordedCell cell;               // being read
    int depth = 1;
    bool flat = false; // too long for a table: complete rows are written flat at once
};

} // namespace pluvarin::rtf
