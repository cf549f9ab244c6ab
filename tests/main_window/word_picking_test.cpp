#include "main_window/word_picking.h"

#include <gtest/gtest.h>

namespace pluvarin {
namespace {

struct PickCase {
    const char *name;
    QString text;
    qint32 caret;
    QString picked;
};

class PickWord : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickWord, SelectsTheWordAroundTheCaret) {
    const PickCase &c = GetParam();
    const WordSpan span = pickWord(c.text, c.caret);
    EXPECT_EQ(c.text.mid(span.start, span.length), c.picked);
    EXPECT_LE(span.start, std::max(0, c.caret));
}

const QString kLine = QStringLiteral("la célula vive");
const QString kLines = QStringLiteral("uno dos\r\ntres cuatro\r\n");

INSTANTIATE_TEST_SUITE_P(
    Cases, PickWord,
    ::testing::Values(
        PickCase{"AtZeroUpToTheFirstSpace", kLine, 0, QStringLiteral("la")},
        PickCase{"AtZeroWithoutSpacesTheWholeText", QStringLiteral("fotosíntesis"), 0,
                 QStringLiteral("fotosíntesis")},
        PickCase{"InsideAWord", kLine, 6, QStringLiteral("célula")},
        PickCase{"JustAfterTheLastLetter", kLine, 9, QStringLiteral("célula")},
        PickCase{"JustAfterASpace", kLine, 3, QStringLiteral("célula")},
        PickCase{"LastWordOfTheText", QStringLiteral("es la célula."), 13,
                 QStringLiteral("célula.")},
        PickCase{"StartOfALine", kLines, 9, QStringLiteral("tres")},
        PickCase{"LastWordOfALineStopsAtTheCarriageReturn", kLines, 6, QStringLiteral("dos")},
        PickCase{"JustAfterTheLastWordOfALine", kLines, 7, QStringLiteral("dos")},
        PickCase{"LastWordBeforeAFinalLineBreak", kLines, 19, QStringLiteral("cuatro")},
        PickCase{"EndOfATextEndingInALineBreak", kLines, 22, QString()},
        PickCase{"BetweenTheCarriageReturnAndTheLineFeed", kLines, 8, QString()},
        PickCase{"EmptyText", QString(), 0, QString()},
        PickCase{"BetweenTwoSpaces", QStringLiteral("uno  dos"), 4, QString()},
        PickCase{"StartOfALineThatBeginsWithASpace", QStringLiteral("uno\r\n dos"), 5, QString()},
        PickCase{"AfterATabOnlyTheWord", QStringLiteral("texto\tvolcán rojo"), 8,
                 QStringLiteral("volcán")},
        PickCase{"BeforeATabOnlyTheWord", QStringLiteral("texto\tvolcán rojo"), 2,
                 QStringLiteral("texto")},
        PickCase{"BracketsAndQuestionMarksStay", QStringLiteral("mira (núcleo) ¿qué?"), 9,
                 QStringLiteral("(núcleo)")},
        PickCase{"QuestionMarksStay", QStringLiteral("mira (núcleo) ¿qué?"), 16,
                 QStringLiteral("¿qué?")},
        PickCase{"ALoneLineFeedEndsAWord", QStringLiteral("uno\ndos"), 5, QStringLiteral("dos")},
        PickCase{"NegativeCaretCountsAsZero", kLine, -7, QStringLiteral("la")},
        PickCase{"CaretPastTheEndCountsAsTheEnd", kLine, 999, QStringLiteral("vive")}),
    [](const ::testing::TestParamInfo<PickCase> &row) { return std::string(row.param.name); });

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
