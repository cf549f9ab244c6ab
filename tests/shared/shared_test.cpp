/*
 * Unit tests for the shared helpers: naming note files by their suffix, halving and rounding half
 * to even with a 16-bit clamp, composing program and notes paths, and decoding file bytes. Each
 * test runs a table or a few values through one function and compares the result.
 */
#include "shared/note_kind.h"
#include "shared/paths.h"
#include "shared/rounding.h"
#include "shared/text_decoding.h"

#include <gtest/gtest.h>

namespace pluvarin {
namespace {

// Only the last three characters decide, compared without case, so notatxt counts, while a
// trailing space or a name shorter than three characters does not.
TEST(NoteKind, OnlyTheLastThreeCharactersCountWhateverTheirCase) {
    const struct {
        const char16_t *name;
        NoteKind kind;
    } cases[] = {
        {u"TEMA1.TXT", NoteKind::PlainText}, {u"tema1.txt", NoteKind::PlainText},
        {u"tema1.Txt", NoteKind::PlainText}, {u"notatxt", NoteKind::PlainText},
        {u"txt", NoteKind::PlainText},       {u"resumen.RTF", NoteKind::Rtf},
        {u"RESUMEN.Rtf", NoteKind::Rtf},     {u"apuntes.text", NoteKind::NotANote},
        {u"tx", NoteKind::NotANote},         {u"", NoteKind::NotANote},
        {u"leeme.doc", NoteKind::NotANote},  {u"nota.txt ", NoteKind::NotANote},
    };
    for (const auto &c : cases)
        EXPECT_EQ(noteKindOf(QString::fromUtf16(c.name)), c.kind)
            << QString::fromUtf16(c.name).toStdString();
    // Even a name shorter than three characters gives its suffix upper-cased.
    EXPECT_EQ(kindSuffixOf(QStringLiteral("tx")), QStringLiteral("TX"));
}

TEST(Rounding, HalvingRoundsHalfToEvenThenDropsTheRemainder) {
    const struct {
        double value;
        qint64 half;
    } cases[] = {
        {575, 287}, {575.5, 288}, {574.5, 287}, {-7, -3},   {0, 0},       {1, 0},
        {2.5, 1},   {3.5, 2},     {-2.5, -1},   {-3.5, -2}, {600.5, 300}, {601.5, 301},
    };
    for (const auto &c : cases)
        EXPECT_EQ(halve(c.value), c.half) << c.value;
}

TEST(Rounding, HalfToEvenAndSixteenBitHolding) {
    EXPECT_EQ(roundHalfEven(0.5), 0.0);
    EXPECT_EQ(roundHalfEven(1.5), 2.0);
    EXPECT_EQ(roundHalfEven(-0.5), 0.0);
    EXPECT_EQ(roundHalfEven(-1.5), -2.0);
    EXPECT_EQ(roundHalfEven(2.4999), 2.0);
    EXPECT_EQ(roundToInt16(20612.5), 20612);
    EXPECT_EQ(roundToInt16(20613.5), 20614);
    EXPECT_EQ(roundToInt16(32767.4), 32767);
    // Out-of-range values clamp to the int16 limits, 32767 and -32768, while halves still round to
    // even, so 20613.5 gives 20614.
    EXPECT_EQ(roundToInt16(40000), 32767);
    EXPECT_EQ(roundToInt16(-40000), -32768);
}

TEST(Paths, JoinsArePlainAndKeepDoubledSeparators) {
    const QString sep(kPathSeparator);
    EXPECT_EQ(joinPath({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c.txt")}),
              QStringLiteral("a") + sep + QStringLiteral("b") + sep + QStringLiteral("c.txt"));
    // An empty part still gets its separator, so root plus two empty parts ends in two separators.
    EXPECT_EQ(joinPath({QStringLiteral("root"), QString(), QString()}),
              QStringLiteral("root") + sep + sep);
    EXPECT_EQ(notesRootOf(QStringLiteral("/opt/pluvarin")),
              QStringLiteral("/opt/pluvarin") + sep + QStringLiteral("Resumenes"));
}

TEST(Paths, ProgramFolderHasNoTrailingSeparatorExceptAtTheRoot) {
    EXPECT_EQ(programFolderOf(QStringLiteral("/opt/pluvarin/")), QStringLiteral("/opt/pluvarin"));
    EXPECT_EQ(programFolderOf(QStringLiteral("/opt/pluvarin")), QStringLiteral("/opt/pluvarin"));
    EXPECT_EQ(programFolderOf(QStringLiteral("/")), QStringLiteral("/"));
    // At the root the library path has two separators in a row, as composed.
    EXPECT_EQ(notesRootOf(programFolderOf(QStringLiteral("/"))), QStringLiteral("//Resumenes"));
}

TEST(TextDecoding, Utf8WhenValidElseWindows1252) {
    // Valid UTF-8 is decoded with a leading byte order mark dropped, and anything else is read
    // byte by byte as Windows-1252.
    EXPECT_EQ(decodeText(QByteArray("Fotos\xC3\xADntesis")), QStringLiteral("Fotosíntesis"));
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBF"
                                    "Canci\xC3\xB3n")),
              QStringLiteral("Canción"));
    EXPECT_EQ(decodeText(QByteArray("Canci\xF3n espa\xF1ola")), QStringLiteral("Canción española"));
    // The bytes that differ from Latin-1: euro sign, curly quotes, dashes.
    EXPECT_EQ(decodeText(QByteArray("\x80 \x93hola\x94 \x96")), QStringLiteral("€ “hola” –"));
    // A UTF-8 sequence cut short at the end is not valid UTF-8.
    EXPECT_EQ(decodeText(QByteArray("a\xC3")), QStringLiteral("aÃ"));
    EXPECT_EQ(decodeText(QByteArray()), QString());
    // An embedded zero byte is kept as a character, so three bytes give three characters.
    EXPECT_EQ(decodeText(QByteArray("a\0b", 3)).size(), 3);
}

} // namespace
} // namespace pluvarin
