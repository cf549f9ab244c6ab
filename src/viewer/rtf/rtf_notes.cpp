/*
 * Turns a note's number into the mark written for it in one numbering style. noteMark clamps the
 * number, builds the mark with roman or repeatedSymbol, and writes decimal digits instead whenever
 * that mark comes out empty or longer than kMaxNoteMarkLength.
 */
#include "viewer/rtf/rtf_notes.h"

#include <algorithm>

namespace pluvarin::rtf {
namespace {

QString roman(int number) {
    static constexpr struct {
        int value;
        const char *digits;
    } kDigits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                   {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                   {5, "v"},    {4, "iv"},   {1, "i"}};
    QString out;
    for (const auto &digit : kDigits) {
        // The length check runs before each append, so the mark can pass the limit by one digit;
        // noteMark then writes digits: 38 gives "xxxviii", seven letters, so its mark is "38".
        for (; number >= digit.value && out.size() <= kMaxNoteMarkLength; number -= digit.value)
            out += QLatin1StringView(digit.digits);
    }
    return out;
}

// One symbol, repeated once more for each further round through the symbols.
QString repeatedSymbol(int number, QStringView symbols) {
    const int index = (number - 1) % static_cast<int>(symbols.size());
    const int times = (number - 1) / static_cast<int>(symbols.size()) + 1;
    // With 26 letters, 27 gives index 0 and times 2, so "aa"; a repeat past the limit comes back
    // empty.
    return times > kMaxNoteMarkLength ? QString() : QString(times, symbols[index]);
}

} // namespace

QString noteMark(int number, NoteNumbering numbering) {
    number = std::clamp(number, 1, kMaxNoteNumber);
    QString mark;
    switch (numbering) {
    case NoteNumbering::Arabic:
        break;
    case NoteNumbering::LowerAlpha:
        mark = repeatedSymbol(number, u"abcdefghijklmnopqrstuvwxyz");
        break;
    case NoteNumbering::UpperAlpha:
        mark = repeatedSymbol(number, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        break;
    case NoteNumbering::LowerRoman:
        mark = roman(number);
        break;
    case NoteNumbering::UpperRoman:
        mark = roman(number).toUpper();
        break;
    case NoteNumbering::Chicago:
        mark = repeatedSymbol(number, u"*\u2020\u2021\u00A7");
        break;
    }
    // Arabic never sets a mark, so it always takes this branch.
    if (mark.isEmpty() || mark.size() > kMaxNoteMarkLength)
        mark = QString::number(number);
    return mark;
}

} // namespace pluvarin::rtf
