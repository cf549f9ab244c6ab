#pragma once

#include <QStringList>
#include <QStringView>

namespace pluvarin {

// Orders two names the way a Spanish reader expects, without any collation
// library: letter case is ignored; an accented letter sorts next to its letter
// (names are compared by their base letters first, and only when those are
// equal does an unaccented letter come before an accented one); ñ is a letter
// of its own right after n; a run of digits is one number compared by value
// ("Tema 2" before "Tema 10"), and a number written with more leading zeros
// comes first when all else is equal. Spaces sort before punctuation, then
// symbols, then numbers, then letters. Names still equal are ordered by their
// raw text, so only identical names compare equal. Negative, zero or positive.
int compareNaturally(QStringView a, QStringView b);

// Sorts names by compareNaturally.
void sortNaturally(QStringList &names);

} // namespace pluvarin
