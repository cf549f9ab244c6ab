#pragma once

#include "shared/text_fold.h"

#include <QString>
#include <QStringView>

namespace pluvarin {

// First match of needle in haystack (both already folded) that starts at or
// after start and ends at or before end. end is clamped to the haystack, a
// negative start counts as 0. -1 when needle is empty, start lies past end,
// or nothing matches.
qint32 findFolded(QStringView haystack, QStringView needle, qint32 start, qint32 end);

// Last match of needle in haystack (both already folded) that starts before
// `before` (clamped to the haystack). -1 when needle is empty or nothing matches.
qint32 findFoldedBefore(QStringView haystack, QStringView needle, qint32 before);

// A span of text as [start, end).
struct Span {
    qint32 start = 0;
    qint32 end = 0;
    friend bool operator==(const Span &, const Span &) = default;
};

// The span that extending from the caret over text gives. Forward, it runs
// from the caret up to, not including, the first character that is one of
// characters (stopAtThem) or that is not one of them (!stopAtThem), or to the
// end of the text. Backward likewise, from just after such a character before
// the caret (or from 0) up to the caret. The caret is clamped to the text.
Span spanFromCaret(QStringView text, qint32 caret, QStringView characters, bool forward,
                   bool stopAtThem);

} // namespace pluvarin
