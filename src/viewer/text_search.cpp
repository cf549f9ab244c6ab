#include "viewer/text_search.h"

#include <algorithm>

namespace pluvarin {

qint32 findFolded(QStringView haystack, QStringView needle, qint32 start, qint32 end) {
    const qsizetype limit = std::clamp<qsizetype>(end, 0, haystack.size());
    const qsizetype from = std::max<qint32>(start, 0);
    if (needle.isEmpty() || from > limit || needle.size() > limit - from)
        return -1;
    // Matches come in order, so the first one at or after start is the only
    // candidate: a later one would end later still.
    return qint32(haystack.first(limit).indexOf(needle, from, Qt::CaseSensitive));
}

qint32 findFoldedBefore(QStringView haystack, QStringView needle, qint32 before) {
    const qsizetype last = std::min<qsizetype>(before, haystack.size()) - 1;
    if (needle.isEmpty() || last < 0)
        return -1;
    return qint32(haystack.lastIndexOf(needle, last, Qt::CaseSensitive));
}

Span spanFromCaret(QStringView text, qint32 caret, QStringView characters, bool forward,
                   bool stopAtThem) {
    const qint32 length = qint32(text.size());
    const qint32 at = std::clamp(caret, qint32(0), length);
    const auto isBoundary = [&](QChar c) {
        return characters.contains(c) == stopAtThem;
    };
    if (forward) {
        qsizetype stop = -1;
        if (stopAtThem && characters.size() == 1)
            stop = text.indexOf(characters.front(), at); // the common case, at memchr speed
        else
            stop = std::find_if(text.begin() + at, text.end(), isBoundary) - text.begin();
        return {at, stop < 0 ? length : qint32(stop)};
    }
    qint32 from = at;
    while (from > 0 && !isBoundary(text[from - 1]))
        --from;
    return {from, at};
}

} // namespace pluvarin
