#include "shared/text_fold.h"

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

} // namespace pluvarin
