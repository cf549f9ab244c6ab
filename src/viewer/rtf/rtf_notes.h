#pragma once

#include <QString>
#include <cstdint>

namespace pluvarin::rtf {

// How automatic footnote and endnote numbers are written.
enum class NoteNumbering : std::uint8_t {
    Arabic,     // 1, 2, 3
    LowerAlpha, // a, b, ... z, aa, bb
    UpperAlpha, // A, B, ... Z, AA, BB
    LowerRoman, // i, ii, iii
    UpperRoman, // I, II, III
    Chicago,    // *, †, ‡, §, **, ††
};

// Numbers past this stay at it: a mark never needs more than six digits.
constexpr int kMaxNoteNumber = 999999;
// A mark that would be longer is written in digits instead: a mark is never longer than
// the six bytes of the \chftn that asks for it.
constexpr qsizetype kMaxNoteMarkLength = 6;

// The mark of note `number` (from 1) in a numbering.
QString noteMark(int number, NoteNumbering numbering);

} // namespace pluvarin::rtf
