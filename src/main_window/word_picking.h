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

// A space, a tab, a carriage return or a line feed ends a word on either side.
constexpr bool isWordBoundary(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The word around the caret: from just after the nearest boundary before the
// caret (or the start of the text, or the caret itself when a boundary stands
// just before it) up to, not including, the next boundary after that start (or
// the end of the text). Boundaries are never part of it. A caret outside the
// text counts as the nearest end.
WordSpan pickWord(QStringView text, qint32 caret);

// The picked text without its last character when that is one of , . ; or :
// (one mark at most).
QString withoutTrailingMark(const QString &picked);

} // namespace pluvarin
