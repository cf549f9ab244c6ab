/*
 * Builds an index of a note's numbered headings, found by the markers "1.-", "2.-" and so on. Each
 * entry is cut at the first carriage return and at a set length.
 */
#include "main_window/heading_index.h"

#include <algorithm>

namespace pluvarin {

QString headingMarker(int n) {
    return QString::number(n) + QStringLiteral(".-");
}

QStringList headingEntries(QStringView text) {
    QStringList entries;
    qsizetype from = 0;
    for (int n = 1; n <= kMaxHeadingEntries; ++n) {
        const qsizetype at = text.indexOf(headingMarker(n), from);
        if (at < 0)
            break;
        // The next marker is looked for from here, not one past it.
        from = at;
        // For example, a marker at 5 in a 1000-character text keeps characters 5 to 204.
        const QStringView rest =
            text.sliced(at, std::min(text.size() - at, kMaxHeadingEntryLength));
        const qsizetype lineEnd = rest.indexOf(u'\r');
        entries.append((lineEnd < 0 ? rest : rest.first(lineEnd)).toString());
    }
    return entries;
}

} // namespace pluvarin
