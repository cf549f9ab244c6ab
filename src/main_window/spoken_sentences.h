#pragma once

#include <QList>
#include <QStringView>

namespace pluvarin {

// Where a sentence lies in a text: start and length in characters.
struct SentenceSpan {
    qint32 start = 0;
    qint32 length = 0;
    friend bool operator==(const SentenceSpan &, const SentenceSpan &) = default;
};

// The longest piece the voice is given at once; a longer sentence is cut at
// its last space within that length (anywhere, without one).
inline constexpr qint32 kLongestSpokenPiece = 1000;

// The sentences of Spanish text, in order, for reading aloud, each without the
// blanks around it. A sentence ends at a line break, and after . ? ! or …
// (several together count as one, closing quotes and brackets stay with it)
// when a blank or the end follows and the next word does not start in lower
// case. A full stop after an abbreviation ("Sr.", "p. ej.", an initial) or
// after the number that opens a line ("1. Introducción") ends nothing, and a
// decimal point ("3.14") never does, as no blank follows it.
QList<SentenceSpan> spokenSentences(QStringView text);

// The sentence as the voice is given it: its line breaks are spaces.
QString sentenceForSpeech(QStringView sentence);

} // namespace pluvarin
