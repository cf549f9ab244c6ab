#pragma once

#include <QChar>
#include <cstdint>
#include <string_view>

namespace pluvarin::rtf {

// The control words the reader acts on; every other word is ignored.
enum class Keyword : std::uint8_t {
    Unknown,
    // document
    Rtf,
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodePage,
    DefaultFont,
    UnicodeSkip,
    Unicode,
    Binary,
    // destinations: groups whose text goes somewhere of its own (shown, kept for later or
    // skipped). A \* before a word skips its group only when the word is not a keyword here.
    FontTable,
    ColorTable,
    Picture,
    SkipDestination,
    KeepDestination,
    UnicodePair,
    ListText,
    Footnote,
    // font and colour tables
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    // notes
    FootnoteMark,
    FootnoteNumbering,
    EndnoteNumbering,
    FootnoteStart,
    EndnoteStart,
    // known words that change nothing we show
    Ignored,
    // characters
    Plain,
    Font,
    FontSize,
    Foreground,
    Background,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    SmallCaps,
    AllCaps,
    LetterSpacing,
    Strike,
    Super,
    Sub,
    NoSuperSub,
    Up,
    Down,
    Hidden,
    // paragraphs
    Pard,
    AlignLeft,
    AlignRight,
    AlignCenter,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    InTable,
    Par,
    Line,
    Tab,
    Cell,
    NestedCell,
    Row,
    NestedRow,
    Symbol,
    SpaceBefore,
    SpaceAfter,
    AutoSpaceBefore,
    AutoSpaceAfter,
    LineSpacing,
    LineMultiple,
    Style,
    OtherStyle,
    StyleSheet,
    TableDepth,
    TabPosition,
    TabRight,
    TabCenter,
    TabDecimal,
    TabBar,
    DefaultTab,
    // tables
    RowDefaults,
    CellEdge,
    RowLeft,
    RowLeftAlign,
    RowCenter,
    RowRight,
    RowGap,
    RowPadding,  // style: the side
    CellPadding, // style: the side
    RowHeader,
    CellMergeFirst,
    CellMerged,
    CellVerticalFirst,
    CellVerticalMerged,
    CellBorder,  // style: the side
    RowBorder,   // style: the side, 4 and 5 the inside horizontal and vertical ones
    OtherBorder, // paragraph borders: their line words change nothing here
    BorderStyle,
    BorderNone,
    BorderWidth,
    BorderColor,
    CellBackground,
    CellPattern,
    CellShading,
    CellAlignTop,
    CellAlignCenter,
    CellAlignBottom,
    NestedTableProps,
    // pictures
    PngBlip,
    JpegBlip,
    OtherBlip,
    PicWidthGoal,
    PicHeightGoal,
    PicScaleX,
    PicScaleY,
};

struct KeywordInfo {
    Keyword keyword = Keyword::Unknown;
    char16_t symbol = 0;    // the character a Symbol keyword stands for
    std::uint8_t style = 0; // the numbering a note numbering word sets, the underline style, the
                            // side a border or padding word sets
};

// Looks up a control word (its letters only).
KeywordInfo lookupKeyword(std::string_view word);

// The character a control symbol such as \~ stands for, or 0 when it stands for none.
char16_t controlSymbol(char c);

} // namespace pluvarin::rtf
