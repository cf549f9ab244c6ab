#pragma once

#include <QString>
#include <QStringView>

namespace pluvarin {

// Where the word around a caret lies in the viewer's plain text: the start is a
// viewer position (0 before the first character), the length a character count.
struct WordSpan {
    qint32 start = 0;
    qint32 length = 0;
    friend bool operator==(const WordSpan &, const WordSpan &) = default;
};

// A character that belongs to a word: a letter, a digit or a combining mark
// (Unicode general categories L, N and M).
bool isWordCharacter(char32_t c);

// The word touched by the caret: the longest run of word characters that holds
// the character just before the caret or, when that one is no word character,
// the character just after it. An apostrophe or a hyphen with a word character
// on each side stays inside the run; everything else (spaces, line breaks,
// brackets, quotes, question and exclamation marks, dashes, punctuation)
// bounds it. A caret that touches no word character gives an empty span at
// the caret. A caret outside the text counts as the nearest end.
WordSpan pickWord(QStringView text, qint32 caret);

// The picked text without its last character when that is one of , . ; or :
// (one mark at most).
QString withoutTrailingMark(const QString &picked);

} // namespace pluvarin
