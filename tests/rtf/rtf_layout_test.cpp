// Paragraph layout as the word processor gives it: alignment, indents, spacing, line
// spacing, tab stops and styles, checked on the built document.
#include "rtf_test_support.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <optional>

namespace pluvarin::testing {
namespace {

// The document counts lengths in pixels of 1/96 inch; RTF in twips, 15 to a pixel.
double points(double pixels) {
    // Lengths in the document are pixels at 96 to the inch and points are 72 to the inch, so
    // multiplying by 0.75 turns pixels into points; for example \li720 is 720 twips, which is 36
    // pt or 48 px, and 48 × 0.75 gives 36 back.
    return pixels * 0.75;
}

// One expected tab stop: its position in points, measured as the block format stores it, and its
// Qt kind.
struct Tab {
    double points;
    QTextOption::TabType type;
};

// One RTF input and the block format expected on the paragraph whose text equals `at`. The
// defaults describe a plain left-aligned, single-spaced paragraph with no tabs, so each case is
// written positionally only up to the last field that differs: left, right, first, before, after,
// then the line type, line and tabs.
struct ParagraphCase {
    const char *name;
    QByteArray rtf;
    QString at; // text of the paragraph checked
    Qt::Alignment align = Qt::AlignLeft;
    double left = 0, right = 0, first = 0, before = 0, after = 0; // points
    int lineType = QTextBlockFormat::SingleHeight;
    // For ProportionalHeight this is a percentage and is compared as stored. For FixedHeight and
    // MinimumHeight it is in points and is converted from pixels. For SingleHeight it is not
    // checked. Worked: \sl360\slmult1 is 360/240 lines, which is 150 percent; \sl-300 is an exact
    // 15 pt; a positive \sl300 with no \slmult is at least 15 pt.
    double line = 0; // percent, or points for the other types
    std::vector<Tab> tabs = {};
};

// Style 1 centres, adds 240 twips (12 pt) before and 60 (3 pt) after, and sets a left stop at 1440
// (72 pt). Style 10 is a character style that right-aligns, which lets a case check that a
// paragraph naming \s10 gets none of its properties.
const QByteArray kStyles = "{\\stylesheet{\\s0\\sa120 Normal;}{\\s1\\qc\\sb240\\sa60\\tx1440 "
                           "Heading 1;}{\\*\\cs10\\qr Default Paragraph Font;}}";

// Built on the first call and reused by every later call. Worked cases: \sbauto1 and \saauto1 give
// 14 pt whatever \sb100 and \sa100 say. \fi851 is 42.55 pt. In "words after the style override
// it", \sa0 also drops the style's 12 pt before.
const std::vector<ParagraphCase> &paragraphCases() {
    // Tab stops come out sorted by position: 720 gives 36 pt left, 2880 gives 144 pt centre, 4320
    // gives 216 pt right, 5000 with \tqdec gives 250 pt delimiter, and 6000 after \tldot gives 300
    // pt left; \tb1000 adds no stop. With \li1440\fi-720 the first line starts at 720 twips, so
    // \tx1440 and \tx2880 become 720 and 2160 twips, that is 36 and 108 pt.
    static const std::vector<ParagraphCase> cases = {
        {"nothing set", "{\\rtf1 llano}", "llano"},
        {"centred", "{\\rtf1\\qc centro\\par}", "centro", Qt::AlignHCenter},
        {"right", "{\\rtf1\\qr derecha\\par}", "derecha", Qt::AlignRight},
        {"justified", "{\\rtf1\\qj justo\\par}", "justo", Qt::AlignJustify},
        {"indents and a hanging first line", "{\\rtf1\\li720\\ri360\\fi-360 sangria\\par}",
         "sangria", Qt::AlignLeft, 36, 18, -18},
        {"indents written for left-to-right text", "{\\rtf1\\lin1440\\rin720 lin\\par}", "lin",
         Qt::AlignLeft, 72, 36},
        {"space before and after", "{\\rtf1\\sb240\\sa120 espacio\\par}", "espacio", Qt::AlignLeft,
         0, 0, 0, 12, 6},
        {"automatic space before and after", "{\\rtf1\\sb100\\sbauto1\\sa100\\saauto1 auto\\par}",
         "auto", Qt::AlignLeft, 0, 0, 0, 14, 14},
        {"negative space is none", "{\\rtf1\\sb-240\\sa-10 negativo\\par}", "negativo"},
        {"multiple line spacing", "{\\rtf1\\sl360\\slmult1 doble\\par}", "doble", Qt::AlignLeft, 0,
         0, 0, 0, 0, QTextBlockFormat::ProportionalHeight, 150},
        {"exact line spacing", "{\\rtf1\\sl-300\\slmult0 exacto\\par}", "exacto", Qt::AlignLeft, 0,
         0, 0, 0, 0, QTextBlockFormat::FixedHeight, 15},
        {"at least line spacing", "{\\rtf1\\sl300 minimo\\par}", "minimo", Qt::AlignLeft, 0, 0, 0,
         0, 0, QTextBlockFormat::MinimumHeight, 15},
        {"pard resets everything",
         "{\\rtf1\\qc\\li720\\sb240\\sl360\\slmult1\\tx720 a\\par\\pard b\\par}", "b"},
        {"properties hold until pard", "{\\rtf1\\qr\\li720 a\\par b\\par}", "b", Qt::AlignRight,
         36},
        {"a group keeps its paragraph properties to itself", "{\\rtf1{\\qc a\\par}b\\par}", "b"},
        {"style sheet gives the style's properties",
         "{\\rtf1" + kStyles + "\\pard\\s1 Titulo\\par}",
         "Titulo",
         Qt::AlignHCenter,
         0,
         0,
         0,
         12,
         3,
         QTextBlockFormat::SingleHeight,
         0,
         {{72, QTextOption::LeftTab}}},
        // Space before and after are one setting: setting one drops the style's other.
        {"words after the style override it",
         "{\\rtf1" + kStyles + "\\pard\\s1\\ql\\sa0 Izquierda\\par}",
         "Izquierda",
         Qt::AlignLeft,
         0,
         0,
         0,
         0,
         0,
         QTextBlockFormat::SingleHeight,
         0,
         {{72, QTextOption::LeftTab}}},
        {"words before the style name win over it",
         "{\\rtf1" + kStyles + "\\pard\\qr\\sb120\\s1 Antes\\par}",
         "Antes",
         Qt::AlignRight,
         0,
         0,
         0,
         6,
         0,
         QTextBlockFormat::SingleHeight,
         0,
         {{72, QTextOption::LeftTab}}},
        {"indents are one setting",
         "{\\rtf1{\\stylesheet{\\s2\\fi851\\li720\\ri360 Lista;}}\\pard\\s2\\li0 propia\\par"
         "\\pard\\s2 estilo\\par}",
         "propia"},
        {"indents from the style",
         "{\\rtf1{\\stylesheet{\\s2\\fi851\\li720\\ri360 Lista;}}\\pard\\s2\\li0 propia\\par"
         "\\pard\\s2 estilo\\par}",
         "estilo", Qt::AlignLeft, 36, 18, 42.55},
        {"a stop written twice is one",
         "{\\rtf1\\tx720\\tqr\\tx720 doble\\par}",
         "doble",
         Qt::AlignLeft,
         0,
         0,
         0,
         0,
         0,
         QTextBlockFormat::SingleHeight,
         0,
         {{36, QTextOption::RightTab}}},
        {"character styles are not paragraph styles",
         "{\\rtf1" + kStyles + "\\pard\\s10 diez\\par}", "diez"},
        {"an unknown style changes nothing", "{\\rtf1" + kStyles + "\\pard\\qc\\s7 siete\\par}",
         "siete", Qt::AlignHCenter},
        {"tab stops of every kind, in order",
         "{\\rtf1\\tqr\\tx4320\\tqc\\tx2880\\tx720\\tqdec\\tx5000\\tldot\\tx6000\\tb1000 "
         "a\\tab b\\par}",
         "a\tb",
         Qt::AlignLeft,
         0,
         0,
         0,
         0,
         0,
         QTextBlockFormat::SingleHeight,
         0,
         {{36, QTextOption::LeftTab},
          {144, QTextOption::CenterTab},
          {216, QTextOption::RightTab},
          {250, QTextOption::DelimiterTab},
          {300, QTextOption::LeftTab}}},
        // Qt counts a tab stop from where the first line starts.
        {"tab stops with an indent",
         "{\\rtf1\\li1440\\fi-720\\tx1440\\tx2880 1.\\tab lista\\par}",
         "1.\tlista",
         Qt::AlignLeft,
         72,
         0,
         -36,
         0,
         0,
         QTextBlockFormat::SingleHeight,
         0,
         {{36, QTextOption::LeftTab}, {108, QTextOption::LeftTab}}},
    };
    return cases;
}

TEST(RtfParagraphLayout, ParagraphsTakeTheirPropertiesAsTheWordProcessorDoes) {
    for (const ParagraphCase &testCase : paragraphCases()) {
        SCOPED_TRACE(testCase.name);
        QTextDocument document;
        readRtf(document, testCase.rtf);
        // Takes the first paragraph whose text matches. Two cases share one input and differ only
        // in `at`, picking the paragraph with its own \li0 or the one that keeps the style's
        // indents.
        QTextBlock block = document.begin();
        while (block.isValid() && block.text() != testCase.at)
            block = block.next();
        // On failure, prints every paragraph the reader built, so a missing paragraph can be told
        // apart from a wrongly formatted one.
        ASSERT_TRUE(block.isValid()) << qPrintable(document.toPlainText());
        const QTextBlockFormat format = block.blockFormat();
        // Only the horizontal bits are compared, so a vertical alignment flag stored alongside
        // them cannot fail the check.
        EXPECT_EQ(format.alignment() & Qt::AlignHorizontal_Mask, testCase.align);
        EXPECT_DOUBLE_EQ(points(format.leftMargin()), testCase.left);
        EXPECT_DOUBLE_EQ(points(format.rightMargin()), testCase.right);
        EXPECT_DOUBLE_EQ(points(format.textIndent()), testCase.first);
        EXPECT_DOUBLE_EQ(points(format.topMargin()), testCase.before);
        EXPECT_DOUBLE_EQ(points(format.bottomMargin()), testCase.after);
        EXPECT_EQ(format.lineHeightType(), testCase.lineType);
        // A proportional height is a unitless percentage, so it is compared without the pixel
        // conversion.
        if (testCase.lineType == QTextBlockFormat::ProportionalHeight) {
            EXPECT_DOUBLE_EQ(format.lineHeight(), testCase.line);
        } else if (testCase.lineType != QTextBlockFormat::SingleHeight) {
            EXPECT_DOUBLE_EQ(points(format.lineHeight()), testCase.line);
        }
        const QList<QTextOption::Tab> tabs = format.tabPositions();
        // An ASSERT, so that on a count mismatch the indexed loop below never reads past the end
        // of the expected list.
        ASSERT_EQ(tabs.size(), qsizetype(testCase.tabs.size()));
        for (qsizetype i = 0; i < tabs.size(); ++i) {
            const Tab &expected = testCase.tabs[std::size_t(i)];
            // The index is streamed into the message to tell which stop failed.
            EXPECT_DOUBLE_EQ(points(tabs[i].position), expected.points) << i;
            EXPECT_EQ(tabs[i].type, expected.type) << i;
        }
    }
}

// \deftab sets the default stop spacing in twips: 1134 twips is 56.7 pt. When \deftab is absent,
// zero or negative, the spacing stays at 36 pt, which is 720 twips.
TEST(RtfParagraphLayout, DefaultTabStopsFollowTheDocument) {
    const struct {
        QByteArray rtf;
        double points;
    } cases[] = {
        {"{\\rtf1 a\\tab b}", 36},
        {"{\\rtf1\\deftab1134 a\\tab b}", 56.7},
        {"{\\rtf1\\deftab0 a\\tab b}", 36},
        {"{\\rtf1\\deftab-5 a\\tab b}", 36},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.rtf.toStdString());
        QTextDocument document;
        readRtf(document, testCase.rtf);
        // A tolerance, because 1134 twips taken to pixels and back to points need not be exact in
        // binary floating point.
        EXPECT_NEAR(points(document.defaultTextOption().tabStopDistance()), testCase.points, 0.01);
    }
}

TEST(RtfParagraphLayout, TabStopsPlaceTextWhereTheWordProcessorDoes) {
    // A right tab stop at 4 inches from the margin, in a paragraph indented by one: the
    // text before the stop ends there.
    QTextDocument document;
    // With no document margin, x positions are measured from the page edge, which is where the RTF
    // measures its stops from.
    document.setDocumentMargin(0);
    // \li1440 is a 72 pt indent and \tqr\tx5760 a right stop at 288 pt. Since Qt counts stops from
    // the line start, the right edge of "fin" lands at 288 pt only if the reader subtracts the
    // indent correctly.
    readRtf(document, "{\\rtf1\\li1440\\tqr\\tx5760 a\\tab fin}");
    // 1000 px is far wider than the 384 px the stop needs, so the line does not wrap.
    document.setTextWidth(1000);
    ASSERT_GT(document.size().height(), 0); // lays the document out
    const QTextBlock block = document.begin();
    const QTextLayout *layout = block.layout();
    ASSERT_NE(layout, nullptr);
    ASSERT_GT(layout->lineCount(), 0);
    const QTextLine line = layout->lineAt(0);
    // The cursor position after the last character gives the x of the right edge of "fin".
    const double end = line.cursorToX(int(block.text().size()));
    // 1.5 pt allows for glyph metrics and rounding in the layout.
    EXPECT_NEAR(points(end), 288, 1.5);
}

} // namespace
} // namespace pluvarin::testing
