#include "viewer/text_search.h"

#include <algorithm>
#include <array>

namespace pluvarin {

namespace {

// The first character of a canonical decomposition, repeated until none is left.
QChar baseLetter(QChar c) {
    while (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (parts.isEmpty() || parts.at(0) == c || parts.at(0).isSurrogate())
            break;
        c = parts.at(0);
    }
    return c;
}

// Every UTF-16 unit folded once, so that folding a 10 MB note is a table look-up per unit.
using FoldTable = std::array<char16_t, 0x10000>;

FoldTable makeFoldTable() {
    FoldTable table{};
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        const QChar c{char16_t(unit)};
        table[unit] = c.isSurrogate() ? c.unicode() : baseLetter(baseLetter(c).toLower()).unicode();
    }
    return table;
}

const FoldTable &foldTable() {
    static const FoldTable table = makeFoldTable();
    return table;
}

} // namespace

QChar foldForSearch(QChar c) {
    return QChar(foldTable()[c.unicode()]);
}

QString foldForSearch(QStringView text) {
    const FoldTable &table = foldTable();
    QString folded(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(folded.data());
    const char16_t *in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = table[in[i]];
    return folded;
}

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
