#pragma once

#include <cstdint>
#include <vector>

namespace pluvarin::rtf {

// Where the text of a group goes.
enum class Destination : std::uint8_t {
    Text,       // the document body
    FontTable,  // \fonttbl: font names
    ColorTable, // \colortbl: colour entries
    Picture,    // \pict: picture data
    StyleSheet, // \stylesheet: paragraph styles
};

enum class VerticalPosition : std::uint8_t { Normal, Super, Sub };
enum class Alignment : std::uint8_t { Left, Right, Center, Justify };
enum class TabKind : std::uint8_t { Left, Right, Center, Decimal };

// Tables nested deeper than this are shown flat.
constexpr int kMaxTableDepth = 6;
// Tab stops kept for one paragraph.
constexpr int kMaxTabStops = 64;

struct TabStop {
    int position = 0; // twips from the left edge of the text area
    TabKind kind = TabKind::Left;

    bool operator==(const TabStop &) const = default;
};

// Character formatting of a group, compared as a whole to decide when a run of text ends.
struct CharProps {
    int font = -1;       // index in the font table, -1 for the default font
    int halfPoints = 24; // \fs, already clamped to what Qt accepts
    int foreground = -1; // index in the colour table, -1 for none
    int background = -1;
    bool bold = false;
    bool italic = false;
    // Qt's underline style (QTextCharFormat::UnderlineStyle), 0 for none.
    std::uint8_t underline = 0;
    bool smallCaps = false;
    bool allCaps = false;
    int spacing = 0; // \expndtw: twips added between letters
    bool strike = false;
    bool hidden = false;
    VerticalPosition vertical = VerticalPosition::Normal;

    bool operator==(const CharProps &) const = default;
};

// Paragraph formatting; lengths in twips.
struct ParaProps {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    // \sl: 0 single; negative exactly that height; positive at least that height, or a
    // multiple of single spacing in 240ths when lineMultiple is set.
    int lineSpacing = 0;
    bool lineMultiple = false;
    bool autoBefore = false; // \sbauto, \saauto: the word processor's automatic space
    bool autoAfter = false;
    int tableDepth = 0; // 0 in the body, 1 in a table, 2 in a table inside a table...
    std::vector<TabStop> tabs;

    bool operator==(const ParaProps &) const = default;
};

// Everything a group saves and restores.
struct GroupState {
    CharProps chars;
    ParaProps para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;             // \uc
    TabKind nextTab = TabKind::Left; // the kind of the tab stop that the next \tx sets
    bool nestedTableProps = false;   // row definitions here are of a nested table
    // Indents and spacing are each one setting to the word processor: a paragraph that
    // sets one of them (bits: 1 indents, 2 spacing) takes none of that setting from its
    // style, and one that took them from its style drops them when it sets one itself.
    std::uint8_t paraSetsOwn = 0;
    std::uint8_t paraFromStyle = 0;
    bool listText = false; // in a list number or bullet (\listtext, \pntext)
};

} // namespace pluvarin::rtf
