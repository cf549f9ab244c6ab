#pragma once

#include <cstdint>

namespace pluvarin::rtf {

// Where the text of a group goes.
enum class Destination : std::uint8_t {
    Text,       // the document body
    FontTable,  // \fonttbl: font names
    ColorTable, // \colortbl: colour entries
    Picture,    // \pict: picture data
};

enum class VerticalPosition : std::uint8_t { Normal, Super, Sub };
enum class Alignment : std::uint8_t { Left, Right, Center, Justify };

// Character formatting of a group, compared as a whole to decide when a run of text ends.
struct CharProps {
    int font = -1;       // index in the font table, -1 for the default font
    int halfPoints = 24; // \fs, already clamped to what Qt accepts
    int foreground = -1; // index in the colour table, -1 for none
    int background = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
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
    bool inTable = false;

    bool operator==(const ParaProps &) const = default;
};

// Everything a group saves and restores.
struct GroupState {
    CharProps chars;
    ParaProps para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;   // \uc
    bool listText = false; // in a list number or bullet (\listtext, \pntext)
};

} // namespace pluvarin::rtf
