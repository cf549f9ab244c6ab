#include "library_search/search_fold.h"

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

QChar foldSlowly(QChar c) {
    return c.isSurrogate() ? c : baseLetter(baseLetter(c).toLower());
}

// The Latin letters of Western languages folded once, small enough to make at
// once; the rest of Unicode is folded as met.
constexpr char16_t kTableSize = 0x250;
using FoldTable = std::array<char16_t, kTableSize>;

const FoldTable &foldTable() {
    static const FoldTable table = [] {
        FoldTable made{};
        for (char16_t unit = 0; unit < kTableSize; ++unit)
            made[unit] = foldSlowly(QChar(unit)).unicode();
        return made;
    }();
    return table;
}

} // namespace

QChar foldForIndex(QChar c) {
    return c.unicode() < kTableSize ? QChar(foldTable()[c.unicode()]) : foldSlowly(c);
}

QString foldForIndex(QStringView text) {
    const FoldTable &table = foldTable();
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        out[i] = unit < kTableSize ? QChar(table[unit]) : foldSlowly(text[i]);
    }
    return folded;
}

bool isWordCharacter(QChar c) {
    if (c.unicode() < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    return c.isLetterOrNumber() || c.isMark() || c.category() == QChar::Other_PrivateUse;
}

} // namespace pluvarin
