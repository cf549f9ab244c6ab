// Property: for any document of formatted runs, reading what write() wrote gives the
// same text and the same character formats.
#include "rtf_test_support.h"
#include "viewer/rtf/rtf_writer.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>
#include <random>

namespace pluvarin::testing {
namespace {

// The character formats that must survive, with the text they cover.
struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    double points = 0;
    QColor color;
    QColor background;
    // Holds a QTextCharFormat::VerticalAlignment as an int, where 0 means normal.
    int vertical = 0;
    QString family;

    // Compares every field except the text. It serves both to merge neighbouring fragments and for
    // equality.
    bool sameFormat(const Run &other) const {
        return bold == other.bold && italic == other.italic && underline == other.underline &&
               strike == other.strike && points == other.points && color == other.color &&
               background == other.background && vertical == other.vertical &&
               family == other.family;
    }
    // Lets EXPECT_EQ compare whole vectors of runs block by block.
    bool operator==(const Run &other) const { return text == other.text && sameFormat(other); }
};

// gtest finds this overload by argument-dependent lookup in this namespace and uses it to print
// mismatching runs in failure messages.
void PrintTo(const Run &run, std::ostream *out) {
    *out << '"' << run.text.toStdString() << "\" b" << run.bold << " i" << run.italic << " u"
         << run.underline << " s" << run.strike << " " << run.points << "pt "
         << run.color.name().toStdString() << " v" << run.vertical << " "
         << run.family.toStdString();
}

// An unset brush gives an invalid QColor, so it does not compare equal to a brush explicitly set
// to the colour an empty brush reports.
QColor brushColor(const QBrush &brush) {
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

// Each block's runs, neighbours with the same format merged, so that how the
// document splits its fragments does not matter.
std::vector<std::vector<Run>> runsOf(const QTextDocument &document) {
    std::vector<std::vector<Run>> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        std::vector<Run> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Bold counts only when the weight is exactly QFont::Bold. A format with no families
            // gives an empty family name through value(0).
            Run run{it.fragment().text(),
                    format.fontWeight() == QFont::Bold,
                    format.fontItalic(),
                    format.fontUnderline(),
                    format.fontStrikeOut(),
                    format.fontPointSize(),
                    brushColor(format.foreground()),
                    brushColor(format.background()),
                    format.verticalAlignment(),
                    format.fontFamilies().toStringList().value(0)};
            // Merging neighbours with the same format means a writer or reader that splits or
            // joins fragments differently still compares equal.
            if (!runs.empty() && runs.back().sameFormat(run))
                runs.back().text += run.text;
            else
                runs.push_back(run);
        }
        // An empty block still pushes an empty vector, so the block count is part of the
        // comparison.
        blocks.push_back(runs);
    }
    return blocks;
}

// Builds random documents from a seeded std::mt19937, so the same seed always gives the same
// document and a failing seed reported by SCOPED_TRACE can be replayed alone.
class DocumentGenerator {
public:
    explicit DocumentGenerator(unsigned seed)
        : m_random(seed) {}

    // Makes 1 to 4 blocks of 1 to 6 runs each. The first block keeps the document's default block
    // format because the cursor starts in the existing block; each later block gets a random
    // horizontal alignment.
    void fill(QTextDocument &document) {
        QTextCursor cursor(&document);
        const int blocks = pick(1, 4);
        for (int b = 0; b < blocks; ++b) {
            if (b > 0) {
                QTextBlockFormat block;
                block.setAlignment(pickOf<Qt::Alignment>(
                    {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify}));
                cursor.insertBlock(block);
            }
            const int runs = pick(1, 6);
            for (int r = 0; r < runs; ++r)
                cursor.insertText(text(), format());
        }
    }

private:
    // Both ends are inclusive, so pick(0, 1) is a fair coin.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool coin() { return pick(0, 1) == 1; }
    // The index runs from 0 to size − 1, so the list passed in must not be empty.
    template<typename T> T pickOf(std::initializer_list<T> values) {
        return *(values.begin() + pick(0, static_cast<int>(values.size()) - 1));
    }

    // The pieces test the writer's escaping: RTF braces and backslashes, a tab, Latin and Greek
    // accents, CJK text, emoji outside the BMP (surrogate pairs in QString), a line separator, a
    // no-break space, typographic punctuation, and ';' and '?'.
    QString text() {
        static const QStringList pieces = {QStringLiteral("hola"),
                                           QStringLiteral(" "),
                                           QStringLiteral("Fotosíntesis"),
                                           QStringLiteral("ñandú ¿qué? ¡sí!"),
                                           QStringLiteral("日本語のテキスト"),
                                           QStringLiteral("中文"),
                                           QStringLiteral("😀🎉"),
                                           QStringLiteral("{llaves} y \\barra\\"),
                                           QStringLiteral("\t"),
                                           QStringLiteral("€ – — “comillas”"),
                                           QStringLiteral("Ωμέγα"),
                                           QStringLiteral("x\u2028y"),
                                           QStringLiteral("a\u00A0b"),
                                           QStringLiteral(";"),
                                           QStringLiteral("?")};
        QString out;
        // Joins 1 to 4 pieces, which may repeat, so runs range from a single space to long mixed
        // strings.
        const int count = pick(1, 4);
        for (int i = 0; i < count; ++i)
            out += pieces.at(pick(0, static_cast<int>(pieces.size()) - 1));
        return out;
    }

    // Size and family are always set, and some family names contain ';', braces or a backslash,
    // which are syntax inside an RTF font table. Bold, italic, underline and colour each come up
    // one time in two, strike-out and super/subscript one in four, and background one in five.
    QTextCharFormat format() {
        QTextCharFormat format;
        format.setFontPointSize(pickOf<double>({8, 10.5, 12, 18, 36, 72.5}));
        format.setFontFamilies(
            {pickOf<QString>({QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
                              QStringLiteral("DejaVu Sans Mono"),
                              QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Fuente;Rara"),
                              QStringLiteral("Llave{x}"), QStringLiteral("Barra\\Fuente")})});
        if (coin())
            format.setFontWeight(QFont::Bold);
        if (coin())
            format.setFontItalic(true);
        if (coin())
            format.setFontUnderline(true);
        if (pick(0, 3) == 0)
            format.setFontStrikeOut(true);
        if (coin())
            format.setForeground(QColor(pick(0, 255), pick(0, 255), pick(0, 255)));
        if (pick(0, 4) == 0)
            format.setBackground(QColor(pick(0, 255), pick(0, 255), pick(0, 255)));
        if (pick(0, 3) == 0)
            format.setVerticalAlignment(coin() ? QTextCharFormat::AlignSuperScript
                                               : QTextCharFormat::AlignSubScript);
        return format;
    }

    std::mt19937 m_random;
};

TEST(RtfRoundTrip, WrittenDocumentsReadBackTheSame) {
    // Three hundred fixed seeds keep the test deterministic while covering many combinations.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        QTextDocument original;
        DocumentGenerator(seed).fill(original);
        const QByteArray rtf = rtf::write(original);
        // ANSI only: everything beyond ASCII is escaped.
        EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
        QTextDocument back;
        readRtf(back, rtf);
        // An ASSERT, so runs are not compared when the text already differs and the run diff would
        // only repeat the text failure.
        ASSERT_EQ(rawText(back), rawText(original));
        EXPECT_EQ(runsOf(back), runsOf(original));
        // Alignment is compared block by block by index; it is the only block property the
        // generator varies.
        for (int b = 0; b < original.blockCount(); ++b) {
            EXPECT_EQ(
                back.findBlockByNumber(b).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                original.findBlockByNumber(b).blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        }
    }
}

TEST(RtfRoundTrip, IndentsAndPicturesSurvive) {
    QTextDocument original;
    QTextCursor cursor(&original);
    QTextBlockFormat block;
    // 48, 20 and −24 px are 36, 15 and −18 pt, or 720, 300 and −360 twips. All are whole twips, so
    // exact equality holds after the round trip.
    block.setLeftMargin(48);
    block.setRightMargin(20);
    block.setTextIndent(-24);
    cursor.setBlockFormat(block);
    cursor.insertText(QStringLiteral("sangrado "));
    QImage image(3, 5, QImage::Format_RGB32);
    image.fill(Qt::blue);
    original.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("img:1")), image);
    QTextImageFormat picture;
    picture.setName(QStringLiteral("img:1"));
    // The shown size of 30×50 differs from the image's 3×5 pixels, so the check below shows that
    // the display size and the picture data are kept apart.
    picture.setWidth(30);
    picture.setHeight(50);
    cursor.insertImage(picture);

    QTextDocument back;
    readRtf(back, rtf::write(original));
    // "sangrado " is 9 characters, so the U+FFFC object character standing for the picture sits at
    // position 9, which formatAt reads below.
    ASSERT_EQ(rawText(back), QStringLiteral("sangrado \uFFFC"));
    const QTextBlockFormat readBlock = back.begin().blockFormat();
    EXPECT_EQ(readBlock.leftMargin(), 48.0);
    EXPECT_EQ(readBlock.rightMargin(), 20.0);
    EXPECT_EQ(readBlock.textIndent(), -24.0);
    const QTextImageFormat readPicture = formatAt(back, 9).toImageFormat();
    EXPECT_EQ(readPicture.width(), 30.0);
    EXPECT_EQ(readPicture.height(), 50.0);
    // The read document registers its own image resource under whatever name the picture format
    // carries; the image's 3×5 pixel size shows the picture data came through.
    EXPECT_EQ(back.resource(QTextDocument::ImageResource, QUrl(readPicture.name()))
                  .value<QImage>()
                  .size(),
              QSize(3, 5));
}

} // namespace
} // namespace pluvarin::testing
