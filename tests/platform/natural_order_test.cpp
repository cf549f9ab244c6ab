#include "platform/natural_order.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace pluvarin {
namespace {

// Names in the order a Spanish reader expects; each name sorts strictly
// before every name after it.
const QStringList kOrdered = {
    u""_qs,
    u"😀"_qs, // symbols before letters
    u"A"_qs, // names equal but for case: raw order, so "A" before "a"
    u"a"_qs,
    u"á"_qs,   // the unaccented letter first, its accented forms right after
    u"a b"_qs, // a space before punctuation, punctuation before numbers, numbers before letters
    u"a-b"_qs,
    u"a1"_qs,
    u"Áa"_qs, // base letters decide before accents: "aa" before "ab"
    u"ab"_qs,
    u"abeto"_qs,
    u"a\u0301rbol"_qs, // an accent written as a separate mark is the same accent
    u"árbol"_qs,
    u"Barco"_qs,
    u"e"_qs,
    u"é"_qs,
    u"f"_qs,
    u"nz"_qs, // ñ is a letter of its own right after n
    u"ña"_qs,
    u"n\u0303o"_qs,
    u"Ñu"_qs,
    u"o"_qs,
    u"pinguino"_qs,
    u"pingüino"_qs,
    u"pinguinos"_qs,
    u"strasse"_qs,
    u"straße"_qs,
    u"Tema"_qs,
    u"Tema 002"_qs, // numbers by value; with equal values, more leading zeros first
    u"tema 02"_qs,
    u"Tema 2"_qs,
    u"Tema 2b"_qs,
    u"Tema 02c"_qs, // leading zeros only break ties
    u"Tema 9"_qs,
    u"Tema 10"_qs,
    u"Tema 100"_qs,
    u"Tema 12345678901234567890"_qs, // longer than any machine integer
    u"Tema 123456789012345678901"_qs,
    u"vaca"_qs,
    u"z"_qs,
    u"ω"_qs, // other alphabets after the Latin one
};

TEST(CompareNaturally, IsAStrictTotalOrderLikeASpanishReaders) {
    for (qsizetype i = 0; i < kOrdered.size(); ++i) {
        EXPECT_EQ(compareNaturally(kOrdered.at(i), kOrdered.at(i)), 0)
            << qPrintable(kOrdered.at(i));
        for (qsizetype j = i + 1; j < kOrdered.size(); ++j) {
            EXPECT_LT(compareNaturally(kOrdered.at(i), kOrdered.at(j)), 0)
                << qPrintable(kOrdered.at(i)) << " < " << qPrintable(kOrdered.at(j));
            EXPECT_GT(compareNaturally(kOrdered.at(j), kOrdered.at(i)), 0)
                << qPrintable(kOrdered.at(j)) << " > " << qPrintable(kOrdered.at(i));
        }
    }
}

TEST(SortNaturally, GivesTheSameOrderWhateverTheInputOrder) {
    QStringList reversed(kOrdered.rbegin(), kOrdered.rend());
    sortNaturally(reversed);
    EXPECT_EQ(reversed, kOrdered);
    QStringList interleaved;
    for (qsizetype i = 0; i < kOrdered.size(); i += 2)
        interleaved.append(kOrdered.at(i));
    for (qsizetype i = 1; i < kOrdered.size(); i += 2)
        interleaved.append(kOrdered.at(i));
    sortNaturally(interleaved);
    EXPECT_EQ(interleaved, kOrdered);
}

TEST(CompareNaturally, TakesBrokenTextWithoutFailing) {
    // Lone surrogate halves and marks with nothing to attach to still get a fixed place.
    const QString loneHigh = QString(QChar(0xD800)) + u"a"_qs;
    const QString loneLow = QString(QChar(0xDC00));
    const QString markFirst = u"\u0301a"_qs;
    for (const QString &name : {loneHigh, loneLow, markFirst}) {
        EXPECT_EQ(compareNaturally(name, name), 0) << qPrintable(name);
        EXPECT_GT(compareNaturally(name, u""_qs), 0) << qPrintable(name);
        EXPECT_EQ(compareNaturally(name, u"a"_qs), -compareNaturally(u"a"_qs, name))
            << qPrintable(name);
    }
}

} // namespace
} // namespace pluvarin
