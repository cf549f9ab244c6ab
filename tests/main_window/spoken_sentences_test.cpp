/*
 * Checks how Spanish text is cut into spoken sentences and prepared for the voice, and how reading
 * speeds are named. spokenSentences returns SentenceSpan ranges of start and length into the text.
 * The parameterised cases turn those ranges back into substrings and compare them with the
 * expected sentences. Further checks cover splitting an overlong sentence, sentenceForSpeech, and
 * readingSpeedNamed with its choices.
 */
#include "main_window/reading_speed.h"
#include "main_window/spoken_sentences.h"
#include "platform/qstring_printer.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

// Cuts each span out of the text, so the cases can be written as readable sentences rather than
// offsets.
QStringList sentencesOf(const QString &text) {
    QStringList out;
    for (const SentenceSpan &span : spokenSentences(text))
        out.append(text.mid(span.start, span.length));
    return out;
}

struct SentenceCase {
    const char *name;
    QString text;
    QStringList sentences;
    // gtest prints the case name instead of the whole struct when a parameterised case fails.
    friend void PrintTo(const SentenceCase &c, std::ostream *out) { *out << c.name; }
};

class SpokenSentences : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(SpokenSentences, SplitsSpanishTextWhereASentenceEnds) {
    const SentenceCase &c = GetParam();
    EXPECT_EQ(sentencesOf(c.text), c.sentences);
}

// Across the cases, a sentence ends at ".", "?", "!" or "…", together with any closing quote or
// bracket. It does not end when the next word starts in lower case, after an abbreviation, initial
// or number, or inside a decimal. A line break also ends a sentence. Blank or empty text gives no
// sentences.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpokenSentences,
    ::testing::Values(
        SentenceCase{"full_stops",
                     u"La célula vive. El núcleo manda.  Fin"_qs,
                     {u"La célula vive."_qs, u"El núcleo manda."_qs, u"Fin"_qs}},
        SentenceCase{"questions_and_exclamations",
                     u"¿Qué es el magma? ¡Roca fundida! Sí."_qs,
                     {u"¿Qué es el magma?"_qs, u"¡Roca fundida!"_qs, u"Sí."_qs}},
        SentenceCase{"marks_together_and_closers",
                     u"¿¡Cómo!? «Ya lo sé.» Dijo... y calló. (Fin.) Sigue…"_qs,
                     {u"¿¡Cómo!?"_qs, u"«Ya lo sé.»"_qs, u"Dijo... y calló."_qs, u"(Fin.)"_qs,
                      u"Sigue…"_qs}},
        SentenceCase{"lower_case_goes_on",
                     u"¡Ay! qué dolor. ¿Vienes?, preguntó."_qs,
                     {u"¡Ay! qué dolor."_qs, u"¿Vienes?, preguntó."_qs}},
        SentenceCase{"abbreviations",
                     u"El Sr. García y la Dra. Pérez, p. ej. Juan, viven en EE. UU. Ella no."_qs,
                     {u"El Sr. García y la Dra. Pérez, p. ej. Juan, viven en EE. UU. Ella no."_qs}},
        SentenceCase{"initials_and_pages",
                     u"Lo dijo J. R. Jiménez (pág. 12). Otra."_qs,
                     {u"Lo dijo J. R. Jiménez (pág. 12)."_qs, u"Otra."_qs}},
        SentenceCase{"etc_ends_by_the_next_word",
                     u"Rocas, gases, etc. y polvo. Hay más, etc. Luego, nada."_qs,
                     {u"Rocas, gases, etc. y polvo."_qs, u"Hay más, etc."_qs, u"Luego, nada."_qs}},
        SentenceCase{
            "decimals_and_numbers",
            u"Pi vale 3.14 y e 2,71. Hay 1.000 rocas. Son 12. Ya."_qs,
            {u"Pi vale 3.14 y e 2,71."_qs, u"Hay 1.000 rocas."_qs, u"Son 12."_qs, u"Ya."_qs}},
        SentenceCase{
            "line_breaks_and_numbered_headings",
            u"1. Introducción\r\nTexto sin punto\r\n\r\n  2.1. Partes de la célula\nFin."_qs,
            {u"1. Introducción"_qs, u"Texto sin punto"_qs, u"2.1. Partes de la célula"_qs,
             u"Fin."_qs}},
        SentenceCase{"blank_and_marks_only", u" \r\n\t \r\n"_qs, {}},
        SentenceCase{"empty", QString(), {}}));

// One text has spaces to cut at; the other is a single run of 2500 letters.
TEST(SpokenSentences, CutsAnOverlongSentenceAtItsSpacesIntoPiecesTheVoiceTakes) {
    // Twelve hundred words without a full stop, and a run of letters without a space.
    const QString words = QString(u"palabra "_qs).repeated(1200).trimmed();
    const QString run = QString(u'a').repeated(2500);
    for (const QString &text : {words, run}) {
        const QList<SentenceSpan> spans = spokenSentences(text);
        ASSERT_GT(spans.size(), 1);
        qint32 covered = 0;
        for (const SentenceSpan &span : spans) {
            // No piece may exceed kLongestSpokenPiece, the longest the voice takes.
            EXPECT_LE(span.length, kLongestSpokenPiece);
            // Spans come in order and never overlap, though gaps for skipped spaces are allowed.
            EXPECT_GE(span.start, covered);
            covered = span.start + span.length;
            EXPECT_FALSE(text.at(span.start).isSpace());
        }
        // The last span reaches the end of the text, so nothing at the tail goes unspoken.
        EXPECT_EQ(covered, text.size());
    }
    // Each line-break character becomes one space, so "\r\n" gives two spaces and the sentence
    // keeps its length.
    EXPECT_EQ(sentenceForSpeech(u"uno\r\ndos\u2028tres"_qs), u"uno  dos tres"_qs);
}

// Every listed name must map back to its own speed. Empty, unknown or differently cased names fall
// back to Normal.
TEST(ReadingSpeed, KeptNamesReadBackAndAnythingElseIsNormal) {
    for (const ReadingSpeedChoice &choice : kReadingSpeeds)
        EXPECT_EQ(readingSpeedNamed(QString::fromUtf16(choice.name)), choice.speed);
    for (const QString &other : {QString(), u"RÁPIDA"_qs, u"1"_qs})
        EXPECT_EQ(readingSpeedNamed(other), ReadingSpeed::Normal);
    // The rate for Slow must be below zero, for Normal zero, and for Fast above zero.
    EXPECT_LT(readingSpeedChoice(ReadingSpeed::Slow).rate, 0);
    EXPECT_EQ(readingSpeedChoice(ReadingSpeed::Normal).rate, 0);
    EXPECT_GT(readingSpeedChoice(ReadingSpeed::Fast).rate, 0);
}

} // namespace
} // namespace pluvarin
