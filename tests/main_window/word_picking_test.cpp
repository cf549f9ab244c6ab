/*
 * Table tests for pickWord, which gives the span of the word around a caret, and for
 * withoutTrailingMark. The table cases cover marks on both sides of a word, line breaks, accents
 * and digits. They also cover carets that are out of range. Each row is checked on the picked text
 * and on the rule that the span never starts after the caret.
 */
#include "main_window/word_picking.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pluvarin {
namespace {

// `name` labels a row in test names and in failure output. `picked` is the text the span must
// cover.
struct PickCase {
    const char *name;
    QString text;
    qint32 caret;
    QString picked;
    // On failure, gtest prints only the row's name instead of the whole struct.
    friend void PrintTo(const PickCase &c, std::ostream *out) { *out << c.name; }
};

class PickWord : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickWord, SelectsTheWordAroundTheCaret) {
    const PickCase &c = GetParam();
    const WordSpan span = pickWord(c.text, c.caret);
    EXPECT_EQ(c.text.mid(span.start, span.length), c.picked);
    // A negative caret counts as 0 here, matching the NegativeCaretCountsAsZero row.
    EXPECT_LE(span.start, std::max(0, c.caret));
}

const QString kLine = QStringLiteral("la célula vive");
// Offsets in this text: "dos" 4–6, CR 7, LF 8, "tres" 9–12, and the last LF 21. The text length is
// 22.
const QString kLines = QStringLiteral("uno dos\r\ntres cuatro\r\n");

// A row per mark: "célula" with the mark on its left and on its right, the
// caret inside the word, just after it and just before it.
std::vector<PickCase> marksAroundAWord() {
    const char *marks[] = {"(", ")", "[", "]", "¿", "?", "¡", "!", "«", "»", "\"", "'", "“",
                           "”", "‘", "’", "-", "–", "—", ",", ".", ";", ":", "\t", " "};
    std::vector<PickCase> rows;
    // Rows keep only `c_str()` pointers, so the strings must outlive this call. The reserve keeps
    // those pointers stable while filling, because a reallocation would move the strings, three
    // rows per mark.
    static std::vector<std::string> names;
    names.reserve(std::size(marks) * 3);
    for (const char *mark : marks) {
        const QString m = QString::fromUtf8(mark);
        const QString text = m + QStringLiteral("célula") + m;
        // With a one-unit mark, "célula" spans 1–6. Caret 3 is inside the word, 7 is just after
        // its last letter, and 1 is just before its first.
        for (const qint32 caret : {3, 7, 1}) {
            names.push_back("Mark" + std::to_string(rows.size()));
            rows.push_back({names.back().c_str(), text, caret, QStringLiteral("célula")});
        }
    }
    return rows;
}

// Each instance takes its row's name as the test name.
INSTANTIATE_TEST_SUITE_P(Marks, PickWord, ::testing::ValuesIn(marksAroundAWord()),
                         [](const ::testing::TestParamInfo<PickCase> &row) {
                             return std::string(row.param.name);
                         });

// Carets 999 and -7 are clamped to the text's end and start. Each decomposed accent and each
// letter outside the basic plane is more than one UTF-16 unit. Hyphens and apostrophes join
// letters, and a hyphen ending a word is left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickWord,
    ::testing::Values(
        PickCase{"AtZeroTheFirstWord", kLine, 0, QStringLiteral("la")},
        PickCase{"AtZeroWithoutSpacesTheWholeText", QStringLiteral("fotosíntesis"), 0,
                 QStringLiteral("fotosíntesis")},
        PickCase{"InsideAWord", kLine, 6, QStringLiteral("célula")},
        PickCase{"JustAfterTheLastLetter", kLine, 9, QStringLiteral("célula")},
        PickCase{"JustAfterASpace", kLine, 3, QStringLiteral("célula")},
        PickCase{"LastWordOfTheTextWithoutItsFullStop", QStringLiteral("es la célula."), 12,
                 QStringLiteral("célula")},
        PickCase{"AtTheVeryEndAfterAFullStop", QStringLiteral("es la célula."), 13, QString()},
        PickCase{"AtTheVeryEnd", QStringLiteral("es la célula"), 12, QStringLiteral("célula")},
        PickCase{"StartOfALine", kLines, 9, QStringLiteral("tres")},
        PickCase{"LastWordOfALineStopsAtTheCarriageReturn", kLines, 6, QStringLiteral("dos")},
        PickCase{"JustAfterTheLastWordOfALine", kLines, 7, QStringLiteral("dos")},
        PickCase{"EndOfATextEndingInALineBreak", kLines, 22, QString()},
        PickCase{"BetweenTheCarriageReturnAndTheLineFeed", kLines, 8, QString()},
        PickCase{"EmptyText", QString(), 0, QString()},
        PickCase{"BetweenTwoSpaces", QStringLiteral("uno  dos"), 4, QString()},
        PickCase{"BetweenTwoMarks", QStringLiteral("fin.) ¿«x»?"), 5, QString()},
        PickCase{"BetweenOpeningMarks", QStringLiteral("¿«año»?"), 1, QString()},
        PickCase{"InsideQuestionMarks", QStringLiteral("mira ¿qué? ya"), 8, QStringLiteral("qué")},
        PickCase{"AccentedCapitals", QStringLiteral("(ÁFRICA Ñandú)"), 3, QStringLiteral("ÁFRICA")},
        PickCase{"UmlautAndEnye", QStringLiteral("¡pingüino, año!"), 4, QStringLiteral("pingüino")},
        PickCase{"DecomposedAccent", QStringLiteral("«cafe\u0301»"), 3,
                 QStringLiteral("cafe\u0301")},
        PickCase{"JustAfterADecomposedAccent", QStringLiteral("«cafe\u0301»"), 6,
                 QStringLiteral("cafe\u0301")},
        PickCase{"Digits", QStringLiteral("año (1492)."), 7, QStringLiteral("1492")},
        PickCase{"LettersAndDigits", QStringLiteral("el CO2."), 4, QStringLiteral("CO2")},
        PickCase{"ApostropheBetweenLetters", QStringLiteral("«l'eau»"), 2, QStringLiteral("l'eau")},
        PickCase{"HyphenBetweenLetters", QStringLiteral("(franco-alemán)"), 10,
                 QStringLiteral("franco-alemán")},
        PickCase{"HyphenAfterAWordBounds", QStringLiteral("pre- y post-"), 2,
                 QStringLiteral("pre")},
        PickCase{"DashAfterAWordBounds", QStringLiteral("—dijo—"), 3, QStringLiteral("dijo")},
        PickCase{"LettersBeyondTheBasicPlane", QStringLiteral("(\U0001D400b)"), 1,
                 QStringLiteral("\U0001D400b")},
        PickCase{"NegativeCaretCountsAsZero", kLine, -7, QStringLiteral("la")},
        PickCase{"CaretPastTheEndCountsAsTheEnd", kLine, 999, QStringLiteral("vive")}),
    [](const ::testing::TestParamInfo<PickCase> &row) { return std::string(row.param.name); });

// Only one of ",", ".", ";" or ":" is removed, and only at the end. So "célula.," loses just the
// comma, "!" and leading marks stay, and a lone "." becomes empty.
TEST(WithoutTrailingMark, RemovesOneMarkOfFourAtTheEndOnly) {
    const struct {
        QString picked;
        QString word;
    } cases[] = {
        {QStringLiteral("célula,"), QStringLiteral("célula")},
        {QStringLiteral("célula."), QStringLiteral("célula")},
        {QStringLiteral("célula;"), QStringLiteral("célula")},
        {QStringLiteral("célula:"), QStringLiteral("célula")},
        {QStringLiteral("célula.,"), QStringLiteral("célula.")},
        {QStringLiteral("célula!"), QStringLiteral("célula!")},
        {QStringLiteral(",célula"), QStringLiteral(",célula")},
        {QStringLiteral("."), QString()},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withoutTrailingMark(c.picked), c.word) << c.picked.toStdString();
}

} // namespace
} // namespace pluvarin
