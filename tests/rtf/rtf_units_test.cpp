// The reader's small pure decisions: note marks, symbol fonts, accepted code pages.
#include "rtf_test_support.h"
#include "viewer/rtf/rtf_code_pages.h"
#include "viewer/rtf/rtf_notes.h"
#include "viewer/rtf/rtf_symbol_fonts.h"

#include <gtest/gtest.h>

namespace pluvarin::testing {
namespace {

using rtf::NoteNumbering;
using rtf::SymbolFont;

// A mark longer than six characters falls back to decimal digits. UpperAlpha repeats one letter
// (28 gives BB), so 157 would need seven letters and reads 157. The same holds for 38 in lower
// Roman, 1994 in upper Roman and 25 in Chicago. Chicago cycles through *, †, ‡ and §, adding one
// copy on each pass, so 24 is six §. Arabic numbers are held between 1 and 999999, so 0 reads 1.
TEST(RtfNoteMarks, EachNumberingWritesItsMarkAndLongMarksFallBackToDigits) {
    const struct {
        int number;
        NoteNumbering numbering;
        QString mark;
    } rows[] = {
        {1, NoteNumbering::Arabic, u"1"_qs},
        {12, NoteNumbering::Arabic, u"12"_qs},
        {0, NoteNumbering::Arabic, u"1"_qs},
        {5000000, NoteNumbering::Arabic, u"999999"_qs},
        {1, NoteNumbering::LowerAlpha, u"a"_qs},
        {26, NoteNumbering::LowerAlpha, u"z"_qs},
        {27, NoteNumbering::LowerAlpha, u"aa"_qs},
        {28, NoteNumbering::UpperAlpha, u"BB"_qs},
        {157, NoteNumbering::UpperAlpha, u"157"_qs},
        {4, NoteNumbering::LowerRoman, u"iv"_qs},
        {14, NoteNumbering::LowerRoman, u"xiv"_qs},
        {37, NoteNumbering::LowerRoman, u"xxxvii"_qs},
        {38, NoteNumbering::LowerRoman, u"38"_qs},
        {1900, NoteNumbering::UpperRoman, u"MCM"_qs},
        {1994, NoteNumbering::UpperRoman, u"1994"_qs},
        {1, NoteNumbering::Chicago, u"*"_qs},
        {2, NoteNumbering::Chicago, u"\u2020"_qs},
        {4, NoteNumbering::Chicago, u"\u00A7"_qs},
        {5, NoteNumbering::Chicago, u"**"_qs},
        {7, NoteNumbering::Chicago, u"\u2021\u2021"_qs},
        {24, NoteNumbering::Chicago, u"\u00A7\u00A7\u00A7\u00A7\u00A7\u00A7"_qs},
        {25, NoteNumbering::Chicago, u"25"_qs},
    };
    for (const auto &row : rows) {
        // The trace labels a failing row with its note number.
        SCOPED_TRACE(row.number);
        EXPECT_EQ(rtf::noteMark(row.number, row.numbering), row.mark);
    }
}

// Charset 2 is the RTF symbol charset. Under it the font name is matched exactly but without
// regard to case, so Wingdings 2 and Webdings are Other, and any other charset gives None whatever
// the name.
TEST(RtfSymbolFonts, OnlyTheSymbolCharsetMakesASymbolFont) {
    EXPECT_EQ(rtf::symbolFontOf(2, u"Symbol"), SymbolFont::Symbol);
    EXPECT_EQ(rtf::symbolFontOf(2, u"symbol"), SymbolFont::Symbol);
    EXPECT_EQ(rtf::symbolFontOf(2, u"Wingdings"), SymbolFont::Wingdings);
    EXPECT_EQ(rtf::symbolFontOf(2, u"Webdings"), SymbolFont::Other);
    EXPECT_EQ(rtf::symbolFontOf(2, u"Wingdings 2"), SymbolFont::Other);
    EXPECT_EQ(rtf::symbolFontOf(0, u"Symbol"), SymbolFont::None);
    EXPECT_EQ(rtf::symbolFontOf(-1, u"Wingdings"), SymbolFont::None);
}

// In Symbol, digits and space keep their value while letters become Greek. A zero result means no
// look-alike, Other maps only space here, and None leaves the byte as its Latin-1 character.
TEST(RtfSymbolFonts, BytesMapToUnicodeLookAlikes) {
    const struct {
        SymbolFont font;
        unsigned char byte;
        char16_t expected; // 0: no look-alike
    } rows[] = {
        {SymbolFont::Symbol, 0x20, u' '},    {SymbolFont::Symbol, '1', u'1'},
        {SymbolFont::Symbol, 'a', u'α'},     {SymbolFont::Symbol, 'W', u'Ω'},
        {SymbolFont::Symbol, 'p', u'π'},     {SymbolFont::Symbol, 0xB7, u'•'},
        {SymbolFont::Symbol, 0xAE, u'→'},    {SymbolFont::Symbol, 0xA3, u'≤'},
        {SymbolFont::Symbol, 0xB9, u'≠'},    {SymbolFont::Symbol, 0xE5, u'∑'},
        {SymbolFont::Symbol, 0xD6, u'√'},    {SymbolFont::Symbol, 0xF2, u'∫'},
        {SymbolFont::Symbol, 0xFE, 0x23AD},  {SymbolFont::Symbol, 0x80, 0},
        {SymbolFont::Symbol, 0xF0, 0},       {SymbolFont::Symbol, 0xFF, 0},
        {SymbolFont::Symbol, 0x07, 0},       {SymbolFont::Wingdings, 0xFC, u'✓'},
        {SymbolFont::Wingdings, 0xFB, u'✗'}, {SymbolFont::Wingdings, 0xFE, u'☑'},
        {SymbolFont::Wingdings, 'l', u'●'},  {SymbolFont::Wingdings, 'n', u'■'},
        {SymbolFont::Wingdings, 'v', u'❖'},  {SymbolFont::Wingdings, 0xA7, u'▪'},
        {SymbolFont::Wingdings, 0xD8, u'➢'}, {SymbolFont::Wingdings, 0x9F, u'•'},
        {SymbolFont::Wingdings, 'A', 0},     {SymbolFont::Other, 'A', 0},
        {SymbolFont::Other, 0x20, u' '},     {SymbolFont::None, 0xE9, 0xE9},
    };
    for (const auto &row : rows) {
        // The cast makes the trace print the byte as a number, not as a raw character.
        SCOPED_TRACE(static_cast<int>(row.byte));
        EXPECT_EQ(rtf::symbolFontChar(row.font, row.byte), row.expected);
    }
}

TEST(RtfCodePages, EveryAcceptedCodePageDecodesAndOthersReadAsWindows1252) {
    rtf::CodePageDecoder decoder;
    // ASCII bytes must come through unchanged under every accepted code page.
    for (const int codePage : rtf::kAcceptedCodePages) {
        SCOPED_TRACE(codePage);
        EXPECT_TRUE(decoder.isKnown(codePage));
        QString text;
        decoder.decodeAppend(codePage, "Abc", text);
        EXPECT_EQ(text, u"Abc"_qs);
    }
    // Unknown code pages, including 0 and negatives, are reported as unknown but still decode as
    // Windows-1252, where 0xE9 is é and 0x80 is the euro sign.
    for (const int codePage : {0, -1, 1, 42, 999, 1361, 9999, 65000, 99999}) {
        SCOPED_TRACE(codePage);
        EXPECT_FALSE(decoder.isKnown(codePage));
        QString text;
        decoder.decodeAppend(codePage, "caf\xe9 \x80", text);
        EXPECT_EQ(text, u"café €"_qs);
    }
    // The default code page must itself be known to the decoder.
    EXPECT_TRUE(decoder.isKnown(rtf::kDefaultCodePage));
    QString greek;
    // Code page 1253 is Windows Greek, where 0xE1 and 0xE2 are alpha and beta, so this shows that
    // a non-Latin page is really used.
    decoder.decodeAppend(1253, "\xe1\xe2", greek);
    EXPECT_EQ(greek, u"αβ"_qs);
}

} // namespace
} // namespace pluvarin::testing
