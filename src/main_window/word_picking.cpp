/*
 * Finds the word around a caret in UTF-16 text. pickWord walks outward from the caret in both
 * directions, stepping over whole code points so a surrogate pair is never split. It crosses one
 * apostrophe or hyphen only when word characters stand on both sides of it. Word characters are
 * judged by Unicode general category. withoutTrailingMark trims one closing punctuation mark from
 * picked text.
 */
#include "main_window/word_picking.h"

#include <QChar>
#include <algorithm>

namespace pluvarin {

namespace {

// The code point that starts at i, and the one that ends just before i; a
// surrogate pair counts as one character.
struct CodePoint {
    char32_t value = 0;
    qint32 units = 1;
};

CodePoint codePointAt(QStringView text, qint32 i) {
    const QChar c = text[i];
    // An unpaired or final high surrogate counts as one unit on its own.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    return {c.unicode(), 1};
}

CodePoint codePointBefore(QStringView text, qint32 i) {
    const QChar c = text[i - 1];
    // The check i >= 2 ensures there is room for the high half before reading it.
    if (c.isLowSurrogate() && i >= 2 && text[i - 2].isHighSurrogate())
        return {QChar::surrogateToUcs4(text[i - 2], c), 2};
    return {c.unicode(), 1};
}

// Apostrophes and hyphens that join two parts of one word ("l'eau", "franco-alemán").
bool isJoiner(char32_t c) {
    return c == U'\'' || c == U'\u2019' || c == U'-' || c == U'\u2010' || c == U'\u2011';
}

bool startsWord(QStringView text, qint32 i) {
    return i < text.size() && isWordCharacter(codePointAt(text, i).value);
}

bool endsWord(QStringView text, qint32 i) {
    return i > 0 && isWordCharacter(codePointBefore(text, i).value);
}

} // namespace

bool isWordCharacter(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

WordSpan pickWord(QStringView text, qint32 caret) {
    // Capping the length at INT32_MAX keeps every position representable as qint32.
    const auto length = static_cast<qint32>(std::min<qsizetype>(text.size(), INT32_MAX));
    text = text.left(length);
    const qint32 c = std::clamp(caret, 0, length);
    // When neither neighbour of the caret is a word character, the span is empty at the caret.
    if (!endsWord(text, c) && !startsWord(text, c))
        return {c, 0};
    // For "l'eau" with the caret at 5, the walk takes "eau" back to 2, crosses the apostrophe
    // (with l before it and e after it) to 1, then reaches 0.
    qint32 start = c;
    while (true) {
        if (endsWord(text, start)) {
            start -= codePointBefore(text, start).units;
        } else if (start >= 2 && isJoiner(text[start - 1].unicode()) && endsWord(text, start - 1) &&
                   startsWord(text, start)) {
            // A joiner is always one UTF-16 unit.
            start -= 1;
        } else {
            break;
        }
    }
    qint32 end = c;
    while (true) {
        if (startsWord(text, end)) {
            end += codePointAt(text, end).units;
        } else if (end + 1 < length && isJoiner(text[end].unicode()) && endsWord(text, end) &&
                   startsWord(text, end + 1)) {
            // A joiner is crossed only when a word character follows, so in "franco-" the span
            // ends before the hyphen.
            end += 1;
        } else {
            break;
        }
    }
    return {start, end - start};
}

QString withoutTrailingMark(const QString &picked) {
    if (picked.isEmpty())
        return picked;
    const QChar last = picked.back();
    // Only one mark goes: "etc.," gives "etc.".
    if (last == u',' || last == u'.' || last == u';' || last == u':')
        return picked.chopped(1);
    return picked;
}

} // namespace pluvarin
