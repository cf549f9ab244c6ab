/*
 * Checks that headingEntries collects the numbered headings of a text, each running from its "N.-"
 * marker to the end of its line, in order from 1 until a number is missing. It also checks that
 * headingMarker(n) builds the marker for n. The checks cover ordinary notes, overlapping markers,
 * and texts built to make the index large or slow, which must stay within kMaxHeadingEntries
 * entries of bounded length.
 */
#include "main_window/heading_index.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

// Each case pairs a text with the exact list expected. In the overlapping case the search for
// "2.-" starts at the "1.-" marker, so the second entry lies inside the first. "01.-" still yields
// "1.- Uno" because the marker is found inside it.
TEST(HeadingIndex, CollectsTheNumberedHeadingsInOrder) {
    struct Case {
        const char *name;
        QString text;
        QStringList entries;
    };
    const Case cases[] = {
        {"no heading", u"Sin apartados\r\nNada más"_qs, {}},
        {"the first heading at the very start",
         u"1.- Origen\r\ntexto\r\n2.- Desarrollo\r\nmás"_qs,
         {u"1.- Origen"_qs, u"2.- Desarrollo"_qs}},
        {"the first heading at position 2", u"\r\n1.- Uno\r\n"_qs, {u"1.- Uno"_qs}},
        {"a gap ends the index",
         u"x 1.- Uno\r\n2.- Dos\r\n4.- Cuatro\r\n"_qs,
         {u"1.- Uno"_qs, u"2.- Dos"_qs}},
        {"words before the marker are left out",
         u"Tema\r\nApartado 1.- Uno\r\n"_qs,
         {u"1.- Uno"_qs}},
        {"a sub-heading supplies the next heading",
         u"Intro\r\n1.- Uno\r\n1.2.- Detalle\r\n2.- Dos\r\n"_qs,
         {u"1.- Uno"_qs, u"2.- Detalle"_qs}},
        {"the last heading without a line end",
         u"Intro\r\n1.- Uno\r\n2.- Fin"_qs,
         {u"1.- Uno"_qs, u"2.- Fin"_qs}},
        {"a heading is looked for from the previous marker",
         u"Intro 1.-2.- juntos\r\n"_qs,
         {u"1.-2.- juntos"_qs, u"2.- juntos"_qs}},
        {"no leading zero", u"Intro\r\n01.- Uno\r\n"_qs, {u"1.- Uno"_qs}},
        {"a marker without its dash is none", u"Intro\r\n1. Uno\r\n1.-\r\n"_qs, {u"1.-"_qs}},
    };
    // The case name is streamed so a failure says which text went wrong.
    for (const Case &c : cases)
        EXPECT_EQ(headingEntries(c.text), c.entries) << c.name;
}

// Twelve headings show that two-digit markers are found after "9.-".
TEST(HeadingIndex, TwelveHeadingsGiveTwelveEntries) {
    QString text = u"Resumen\r\n"_qs;
    for (int n = 1; n <= 12; ++n)
        text += headingMarker(n) + u" Apartado\r\nTexto\r\n"_qs;
    const QStringList entries = headingEntries(text);
    // ASSERT stops the test here, so front() and back() are never called on a short or empty list.
    ASSERT_EQ(entries.size(), 12);
    EXPECT_EQ(entries.front(), u"1.- Apartado"_qs);
    EXPECT_EQ(entries.back(), u"12.- Apartado"_qs);
}

// Each case must finish in two seconds and give a list whose size and total length are capped,
// however the markers are packed.
TEST(HeadingIndex, AHostileTextGivesABoundedIndexInLinearTime) {
    struct Case {
        const char *name;
        QString text;
        qsizetype entries;
    };
    // Markers packed on one endless line would give entries that overlap, each
    // running to the end of the text; markers by the million would fill the list.
    QString packed;
    // Consecutive markers with no text between them, "1.-2.-3.-…", until the text passes four
    // million characters.
    for (int n = 1; packed.size() < 4'000'000; ++n)
        packed += headingMarker(n);
    QString many;
    for (int n = 1; n <= 50000; ++n)
        many += headingMarker(n) + u" x\r\n"_qs + QString(40, u'a') + u"\r\n"_qs;
    const Case cases[] = {
        {"markers packed on one line", packed, kMaxHeadingEntries},
        {"more headings than the index holds", many, kMaxHeadingEntries},
        {"one marker repeated without an end", QString(u"1.-"_qs).repeated(2'000'000), 1},
        {"a long text after the only heading", u"1.- "_qs + QString(4'000'000, u'z'), 1},
    };
    for (const Case &c : cases) {
        QElapsedTimer clock;
        clock.start();
        const QStringList entries = headingEntries(c.text);
        EXPECT_LT(clock.elapsed(), 2000) << c.name;
        EXPECT_EQ(entries.size(), c.entries) << c.name;
        qsizetype characters = 0;
        for (qsizetype k = 0; k < entries.size(); ++k) {
            // Entry k must start with marker k+1, so even a capped list keeps its numbering
            // unbroken from 1.
            EXPECT_TRUE(entries[k].startsWith(headingMarker(int(k) + 1))) << c.name;
            characters += entries[k].size();
        }
        // The total is bounded by the count cap times the per-entry cap, so overlapping entries
        // cannot each copy the rest of the text.
        EXPECT_LE(characters, kMaxHeadingEntries * kMaxHeadingEntryLength) << c.name;
    }
}

} // namespace
} // namespace pluvarin
