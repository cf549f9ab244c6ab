#pragma once

#include <QStringList>
#include <QStringView>

namespace pluvarin {

// The marker of heading n: n in plain decimal digits followed by ".-".
QString headingMarker(int n);

// The heading index of a text whose lines end with a carriage return: entry k
// is the text from the marker of heading k+1 up to, not including, the next
// carriage return (or the end of the text). Each marker is looked for from the
// position of the previous one, wherever it lies, position 0 included; the
// index ends at the first heading whose marker is not found. Linear in the
// length of the text.
//
// A hostile note (thousands of markers on one endless line) must not turn the
// index into gigabytes: an entry keeps at most its first kMaxHeadingEntryLength
// characters, which still find the heading, and the index ends after
// kMaxHeadingEntries entries.
inline constexpr qsizetype kMaxHeadingEntryLength = 200;
inline constexpr qsizetype kMaxHeadingEntries = 10000;
QStringList headingEntries(QStringView text);

} // namespace pluvarin
