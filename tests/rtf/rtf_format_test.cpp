// What the reader makes of small RTF snippets: the text and the formats of its characters.
#include "rtf_test_support.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

namespace pluvarin::testing {
namespace {

// Formats expected at the first character of `at` in the text.
struct Expect {
    // The first occurrence of this string in the raw text is where formats are checked, so anchors
    // are chosen to be unique, e.g. "2O" and "2 " in "H2O x2 udn" because a bare "2" would always
    // find the subscript.
    QString at;
    // Every property is optional; one left empty is not checked, so each case names only the
    // formats it is about.
    std::optional<bool> bold = {};
    std::optional<bool> italic = {};
    std::optional<bool> underline = {};
    std::optional<bool> strike = {};
    // Compared exactly with the format's point size; RTF gives half points, so \fs21 must give
    // 10.5, which a double holds exactly.
    std::optional<double> points = {};
    // An invalid QColor() here means "no foreground set", which is what colorOf returns for a
    // NoBrush foreground.
    std::optional<QColor> color = {};
    // Checked against the first entry of the format's font families only.
    std::optional<QString> family = {};
    std::optional<QTextCharFormat::VerticalAlignment> vertical = {};
};

// One snippet, the whole raw text it must give, and formats checked at chosen points in that text.
struct FormatCase {
    const char *name;
    QByteArray rtf;
    QString text; // the document's raw text, U+2029 between paragraphs
    // Checked only after the text has been compared, each at its own anchor.
    std::vector<Expect> expects = {};
};

// Maps "no foreground brush" to an invalid colour so an unset colour and an explicit QColor()
// expectation compare equal; otherwise the brush colour is returned.
QColor colorOf(const QTextCharFormat &format) {
    return format.foreground().style() == Qt::NoBrush ? QColor() : format.foreground().color();
}

// Shared tables: \f0 is Times New Roman and \f1 Courier New; the colour table's first entry is
// empty, so \cf1 is (255,0,0) and \cf2 is (0,128,0), while \cf7, past the table's end, is expected
// to give no colour.
const QByteArray kTables = "{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fmodern Courier New;}}"
                           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}";

// Built once on first call and kept for the whole run; each case is read into a fresh document by
// the test below.
const std::vector<FormatCase> &formatCases() {
    static const std::vector<FormatCase> cases = {
        {"bold on and off",
         "{\\rtf1 a {\\b negrita} b \\b x\\b0 y}",
         QStringLiteral("a negrita b xy"),
         {{.at = "negrita", .bold = true},
          {.at = " b", .bold = false},
          {.at = "x", .bold = true},
          {.at = "y", .bold = false}}},
        {"italic, underline, strike",
         "{\\rtf1 {\\i it}{\\ul su\\ulnone b}{\\uldb d}{\\strike z}}",
         QStringLiteral("itsubdz"),
         {{.at = "it", .italic = true, .underline = false},
          {.at = "su", .underline = true},
          {.at = "b", .underline = false},
          {.at = "d", .underline = true},
          {.at = "z", .strike = true}}},
        {"sizes in half points",
         "{\\rtf1 n{\\fs36 g}{\\fs21 m}}",
         QStringLiteral("ngm"),
         {{.at = "n", .points = 12.0}, {.at = "g", .points = 18.0}, {.at = "m", .points = 10.5}}},
        {"fonts and colours",
         "{\\rtf1\\deff0" + kTables + "t{\\f1 c}{\\cf1 r}{\\cf2 v\\cf7 x}}",
         QStringLiteral("tcrvx"),
         {{.at = "t", .color = QColor(), .family = QStringLiteral("Times New Roman")},
          {.at = "c", .family = QStringLiteral("Courier New")},
          {.at = "r", .color = QColor(255, 0, 0)},
          {.at = "v", .color = QColor(0, 128, 0)},
          {.at = "x", .color = QColor()}}},
        {"plain resets the characters",
         "{\\rtf1\\deff0" + kTables + "\\b\\i\\f1\\fs40\\cf1 a\\plain b}",
         QStringLiteral("ab"),
         {{.at = "b",
           .bold = false,
           .italic = false,
           .points = 12.0,
           .color = QColor(),
           .family = QStringLiteral("Times New Roman")}}},
        {"super- and subscript",
         "{\\rtf1 H{\\sub 2}O x{\\super 2} {\\up6 u}{\\dn3 d}{\\super\\nosupersub n}}",
         QStringLiteral("H2O x2 udn"),
         {{.at = "2O", .vertical = QTextCharFormat::AlignSubScript},
          {.at = "2 ", .vertical = QTextCharFormat::AlignSuperScript},
          {.at = "u", .vertical = QTextCharFormat::AlignSuperScript},
          {.at = "d", .vertical = QTextCharFormat::AlignSubScript},
          {.at = "n", .vertical = QTextCharFormat::AlignNormal}}},
        {"Windows-1252 by default", "{\\rtf1 Caf\\'e9 \\'80 \\'93x\\'94}",
         QStringLiteral("Café € “x”")},
        {"cp1250 from the document", "{\\rtf1\\ansi\\ansicpg1250 Prosz\\'ea \\'9c\\'b9}",
         QStringLiteral("Proszę śą")},
        {"cp1250 from the font charset",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset238 Arial "
         "CE;}}"
         "\\f0\\'e9 \\f1\\'ea}",
         QStringLiteral("é ę")},
        {"cp932 double-byte characters",
         "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset128 \\'82\\'6c\\'82\\'72 Mincho;}}\\f0 "
         "\\'93\\'fa\\'96\\'7b\\'8c\\'ea \\'83A\\'83\\\\}",
         QStringLiteral("日本語 アソ"),
         {{.at = "日", .family = QStringLiteral("ＭＳ Mincho")}}},
        {"mac roman", "{\\rtf1\\mac Caf\\'8e}", QStringLiteral("Café")},
        {"unicode with skip counts",
         "{\\rtf1 a\\u233?b{\\uc2\\u26085\\'93\\'fa}c\\uc0\\u8364 d\\u-10179\\u-8704 }",
         QStringLiteral("aéb日c€d😀")},
        {"symbols",
         "{\\rtf1 "
         "a\\~b\\-c\\_d\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\{\\}\\\\}",
         QStringLiteral("a\u00A0b\u00ADc\u2011d—–‘’“”•{}\\")},
        {"tabs and line breaks", "{\\rtf1 a\\tab b\tc\\line d\\par e\\\ng}",
         QStringLiteral("a\tb\tc\u2028d\u2029e\u2029g")},
        {"field result shown, instruction not",
         "{\\rtf1 Ver {\\field{\\*\\fldinst HYPERLINK \"http://x.es\"}{\\fldrslt {\\ul enlace}}} y "
         "{\\field{\\fldinst PAGE}{\\fldrslt 3}}.}",
         QStringLiteral("Ver enlace y 3."),
         {{.at = "enlace", .underline = true}}},
        {"objects show their result",
         "{\\rtf1 {\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 01ff}{\\result resultado}}}",
         QStringLiteral("resultado")},
        {"destinations that are not text",
         "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\header cabecera}{\\footer pie}"
         "{\\*\\desconocido oculto}{\\pict\\wmetafile8 0102}visible{\\v oculto}\\unknownword ya}",
         QStringLiteral("visibleya")},
        {"ANSI alternative of upr left out", "{\\rtf1{\\upr{ansi}{\\*\\ud{uni\\u8364?}}}}",
         QStringLiteral("uni€")},
        {"last paragraph mark ends the document", "{\\rtf1 uno\\par dos\\par}",
         QStringLiteral("uno\u2029dos")},
        {"braces and backslashes in font names",
         "{\\rtf1{\\fonttbl{\\f0 Llave\\{x\\}\\\\y;}{\\f1 Punto\\'3bcoma;}}\\f0 a\\f1 b}",
         QStringLiteral("ab"),
         {{.at = "a", .family = QStringLiteral("Llave{x}\\y")},
          {.at = "b", .family = QStringLiteral("Punto;coma")}}},
        {"escape cut short at the end gives nothing", "{\\rtf1\\ansi a\\'4", QStringLiteral("a")},
        {"escape with one hex digit gives nothing", "{\\rtf1 a\\'4z b}", QStringLiteral("az b")},
        // \* only marks the next word; what the word is decides what happens to the group.
        {"star before a known value in mid-group",
         "{\\rtf1\\ansi {\\f0\\i0\\*\\cs7\\cf0 The quick fox} end}",
         QStringLiteral("The quick fox end")},
        {"star before a known value opening the group",
         "{\\rtf1\\ansi {\\*\\cs7 The quick fox} end}", QStringLiteral("The quick fox end")},
        {"star before an unknown word skips the group",
         "{\\rtf1\\ansi {\\f0\\i0\\*\\foo\\cf0 The quick fox} end}", QStringLiteral(" end")},
        {"star before a toggle and a colour",
         "{\\rtf1" + kTables + "{\\*\\b negrita} {\\*\\cf1 rojo}}",
         QStringLiteral("negrita rojo"),
         {{.at = "negrita", .bold = true}, {.at = "rojo", .color = QColor(255, 0, 0)}}},
        {"star before a symbol word", "{\\rtf1 a{\\*\\emdash}b}", QStringLiteral("a—b")},
        {"skipped destinations with or without star",
         "{\\rtf1 a{\\*\\header h}{\\header h}{\\*\\footer f}{\\pn\\pnlvlblt{\\pntxtb x}}b}",
         QStringLiteral("ab")},
        {"list definitions outside the list table",
         "{\\rtf1\\ansi {\\list{\\listlevel{\\leveltext \\'02\\'00.;}{\\levelnumbers \\'01;}}"
         "{\\listname L1;}\\listid1} body}",
         QStringLiteral(" body")},
        {"list overrides and pictures outside their tables",
         "{\\rtf1 {\\listoverride\\listid1{\\lfolevel\\listoverridestartat x}\\ls1}"
         "{\\*\\listpicture{\\pict\\pngblip 00}}{\\listtext 1.\\tab}uno{\\pntext \\'b7\\tab}dos}",
         QStringLiteral("1.\tuno\u00B7\tdos")},
        // Notes: a superscript mark where they stand, their text after a separator line.
        {"footnote after a bare mark",
         "{\\rtf1\\ansi Body word.\\chftn{\\footnote \\pard{\\up6\\chftn} Note text.}next word.}",
         QStringLiteral("Body word.1next word.\u2029\u20291 Note text."),
         {{.at = "1next", .vertical = QTextCharFormat::AlignSuperScript},
          {.at = "next", .vertical = QTextCharFormat::AlignNormal},
          {.at = "1 Note", .vertical = QTextCharFormat::AlignSuperScript},
          {.at = " Note", .vertical = QTextCharFormat::AlignNormal}}},
        {"ignorable footnote destination",
         "{\\rtf1 a{\\super\\chftn}{\\*\\footnote\\pard{\\super\\chftn} uno}b\\par c}",
         QStringLiteral("a1b\u2029c\u2029\u20291 uno")},
        {"footnote with a custom mark",
         "{\\rtf1 a{\\super *}{\\footnote\\pard{\\super *} nota}b}",
         QStringLiteral("a*b\u2029\u2029* nota"),
         {{.at = "*b", .vertical = QTextCharFormat::AlignSuperScript}}},
        {"two footnotes in one paragraph, formats kept",
         "{\\rtf1 x\\chftn{\\footnote uno}y\\chftn{\\footnote {\\b dos}}z\\par}",
         QStringLiteral("x1y2z\u2029\u20291uno\u20292dos"),
         {{.at = "dos", .bold = true}, {.at = "z", .vertical = QTextCharFormat::AlignNormal}}},
        {"footnote in a table cell",
         "{\\rtf1\\trowd\\intbl a\\chftn{\\footnote nota\\par mas}\\cell b\\cell\\row}",
         QStringLiteral("\uFDD0a1\uFDD0b\uFDD1\u20291nota\u2029mas")},
        {"endnotes after the footnotes, counted apart",
         "{\\rtf1 a{\\super\\chftn}{\\footnote\\ftnalt\\pard fin}b\\chftn{\\footnote pie}"
         "c\\chftn{\\*\\footnote\\ftnalt otra}}",
         QStringLiteral("aib1cii\u2029\u20291pie\u2029\u2029ifin\u2029iiotra")},
        {"numbering and first number of the document",
         "{\\rtf1\\ftnnauc\\ftnstart3\\aftnnchi a\\chftn{\\footnote x}b\\chftn{\\footnote\\ftnalt "
         "y}}",
         QStringLiteral("aCb*\u2029\u2029Cx\u2029\u2029*y")},
        {"a note inside a note reads in place", "{\\rtf1 a\\chftn{\\footnote b{\\footnote c}d}e}",
         QStringLiteral("a1e\u2029\u20291bcd")},
        {"hidden footnotes and annotations are not shown",
         "{\\rtf1 a{\\v\\chftn{\\footnote oculta}}{\\*\\atnid J}{\\*\\atnauthor Juan}\\chatn"
         "{\\*\\annotation{\\*\\atnref 1} comentario}b}",
         QStringLiteral("ab")},
        // Symbol fonts: their bytes are pictures, mapped to Unicode look-alikes.
        {"symbol font bullet in a list",
         "{\\rtf1{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}"
         "{\\listtext\\f1 \\'b7\\tab}uno}",
         QStringLiteral("\u2022\tuno"),
         {{.at = "\u2022", .family = QStringLiteral("Arial")}}},
        {"symbol, Wingdings and other symbol fonts",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}{\\f2\\fcharset2 Wingdings;}"
         "{\\f3\\fcharset2 Webdings;}}\\f0 a{\\f1 \\'b7 abg \\'ae}{\\f2 \\u61692?\\'fcn}{\\f3 "
         "\\'41}"
         "{\\listtext\\f3 \\'41\\tab}z\\u61692?}",
         QStringLiteral(
             "a\u2022 \u03B1\u03B2\u03B3 \u2192\u2713\u2713\u25A0\uFFFD\u2022\tz\uF0FC")},
    };
    return cases;
}

// For each case the whole raw text is compared first, then each Expect is looked up by its anchor
// and only the properties it sets are checked.
TEST(RtfFormats, SnippetsGiveTheirTextAndFormats) {
    for (const FormatCase &testCase : formatCases()) {
        // Names the failing case in gtest output, since all cases share this one test.
        SCOPED_TRACE(testCase.name);
        QTextDocument document;
        readRtf(document, testCase.rtf);
        const QString text = rawText(document);
        EXPECT_EQ(text, testCase.text);
        for (const Expect &expect : testCase.expects) {
            SCOPED_TRACE(expect.at.toStdString());
            // indexOf returns -1 when the anchor is missing, which ASSERT_GE turns into a failure;
            // as with any gtest ASSERT, it returns from the whole test, so later cases do not run.
            const qsizetype position = text.indexOf(expect.at);
            ASSERT_GE(position, 0);
            // The format is taken at the anchor's first character; the qsizetype position is
            // narrowed to int for formatAt.
            const QTextCharFormat format = formatAt(document, static_cast<int>(position));
            if (expect.bold) {
                // Bold means exactly QFont::Bold weight; any other weight counts as not bold.
                EXPECT_EQ(format.fontWeight() == QFont::Bold, *expect.bold);
            }
            if (expect.italic) {
                EXPECT_EQ(format.fontItalic(), *expect.italic);
            }
            if (expect.underline) {
                EXPECT_EQ(format.fontUnderline(), *expect.underline);
            }
            if (expect.strike) {
                EXPECT_EQ(format.fontStrikeOut(), *expect.strike);
            }
            if (expect.points) {
                // Exact comparison: 12, 18 and 10.5 are all exactly representable, so no tolerance
                // is needed.
                EXPECT_EQ(format.fontPointSize(), *expect.points);
            }
            if (expect.color) {
                EXPECT_EQ(colorOf(format), *expect.color);
            }
            if (expect.family) {
                // value(0) gives an empty string when no family is set, so a missing family fails
                // against any named one.
                EXPECT_EQ(format.fontFamilies().toStringList().value(0), *expect.family);
            }
            if (expect.vertical) {
                EXPECT_EQ(format.verticalAlignment(), *expect.vertical);
            }
        }
    }
}

// Notes go after the body: footnotes, then endnotes, each set after an empty paragraph that
// carries the separator line, giving blocks "texto1", "fini", "", "1nota", "", "ifinal".
TEST(RtfFormats, NotesFollowTheTextAfterASeparatorLine) {
    QTextDocument document;
    readRtf(document, "{\\rtf1 texto\\chftn{\\footnote\\pard\\qc nota}\\par fin"
                      "\\chftn{\\footnote\\ftnalt final}}");
    ASSERT_EQ(rawText(document),
              QStringLiteral("texto1\u2029fini\u2029\u20291nota\u2029\u2029ifinal"));
    // Only the two empty paragraphs, blocks 2 and 4, may carry the trailing ruler; every other
    // block must not.
    for (int block = 0; block < document.blockCount(); ++block) {
        SCOPED_TRACE(block);
        const QTextBlockFormat format = document.findBlockByNumber(block).blockFormat();
        EXPECT_EQ(format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth),
                  block == 2 || block == 4);
    }
    // Block 3 is the footnote's paragraph, and its \qc is kept; the mask drops any vertical flags
    // the alignment may carry.
    EXPECT_EQ(document.findBlockByNumber(3).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

// Indents are in twips and come out in pixels at 15 twips per pixel: \li720 gives 48, \ri300 gives
// 20 and \fi-360 gives -24.
TEST(RtfFormats, ParagraphAlignmentAndIndents) {
    QTextDocument document;
    readRtf(document, "{\\rtf1\\pard\\qc\\li720\\ri300\\fi-360 centro\\par\\pard\\qr derecha\\par"
                      "\\pard\\qj justo\\par\\pard izquierda\\par}");
    ASSERT_EQ(document.blockCount(), 4);
    const QTextBlockFormat centre = document.findBlockByNumber(0).blockFormat();
    EXPECT_EQ(centre.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(centre.leftMargin(), 48.0);
    EXPECT_EQ(centre.rightMargin(), 20.0);
    EXPECT_EQ(centre.textIndent(), -24.0);
    EXPECT_EQ(document.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(document.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignJustify);
    // The last \pard resets the paragraph, so neither the centring nor the 48-pixel left margin of
    // the first paragraph carries over.
    const QTextBlockFormat left = document.findBlockByNumber(3).blockFormat();
    EXPECT_EQ(left.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(left.leftMargin(), 0.0);
}

// Encodes the image as PNG in memory and returns it in hexadecimal, the form a \pict group
// normally carries its data in.
QByteArray pngHex(const QImage &image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

// Covers each way a picture may arrive: hex PNG with its own size, hex JPEG, raw PNG bytes after
// \bin, and formats that give no image.
TEST(RtfFormats, PngAndJpegPicturesBecomeImages) {
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "JPEG");
    // The raw PNG bytes, for the \bin form where the data follows the count directly instead of as
    // hex.
    const QByteArray png = QByteArray::fromHex(pngHex(red));
    QTextDocument document;
    // The \nonshppict alternative and the \emfblip group give nothing, so only three object
    // characters appear: "d" and "e" stay adjacent.
    readRtf(document,
            "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip\\picwgoal600\\pichgoal300 " + pngHex(red) +
                "}}{\\nonshppict{\\pict\\wmetafile8 0102}}b{\\pict\\jpegblip " + jpeg.toHex() +
                "}c{\\pict\\pngblip\\bin" + QByteArray::number(png.size()) + " " + png +
                "}d{\\pict\\emfblip 0102}e}");
    // The expected text puts the three pictures at positions 1, 3 and 5, which the table below
    // relies on.
    const QString text = rawText(document);
    ASSERT_EQ(text, QStringLiteral("a\uFFFCb\uFFFCc\uFFFCde"));
    // The first picture has a size of its own (600 by 300 twips); the others show at theirs.
    const struct {
        int position;
        double width;
        double height;
    } shown[] = {{1, 40, 20}, {3, 4, 2}, {5, 4, 2}};
    for (const auto &picture : shown) {
        SCOPED_TRACE(picture.position);
        const QTextCharFormat format = formatAt(document, picture.position);
        ASSERT_TRUE(format.isImageFormat());
        const QTextImageFormat image = format.toImageFormat();
        // The decoded image is stored as a document resource under the format's name; each must
        // still be the 4 by 2 source image whatever size it is shown at.
        const QImage stored =
            document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        EXPECT_EQ(stored.size(), QSize(4, 2));
        EXPECT_EQ(image.width(), picture.width);
        EXPECT_EQ(image.height(), picture.height);
    }
}

TEST(RtfFormats, CharacterLooksAsNearAsQtDrawsThem) {
    const struct {
        QByteArray rtf;
        QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
        QFont::Capitalization capitalization = QFont::MixedCase;
        // \expndtw is in twips, so 30 gives 2 pixels and -15 gives -1; the huge value is expected
        // to stop at 96.
        double spacing = 0; // pixels
    } cases[] = {
        {"{\\rtf1 {\\ul x}}", QTextCharFormat::SingleUnderline},
        {"{\\rtf1 {\\uldb x}}", QTextCharFormat::SingleUnderline},
        {"{\\rtf1 {\\ulw x}}", QTextCharFormat::SingleUnderline},
        {"{\\rtf1 {\\uld x}}", QTextCharFormat::DotLine},
        {"{\\rtf1 {\\uldash x}}", QTextCharFormat::DashUnderline},
        {"{\\rtf1 {\\ulthdashd x}}", QTextCharFormat::DashDotLine},
        {"{\\rtf1 {\\uldashdd x}}", QTextCharFormat::DashDotDotLine},
        {"{\\rtf1 {\\ulwave x}}", QTextCharFormat::WaveUnderline},
        {"{\\rtf1 {\\ulwave\\ul0 x}}"},
        {"{\\rtf1 {\\uld\\ulnone x}}"},
        {"{\\rtf1 {\\scaps x}}", QTextCharFormat::NoUnderline, QFont::SmallCaps},
        {"{\\rtf1 {\\caps x}}", QTextCharFormat::NoUnderline, QFont::AllUppercase},
        {"{\\rtf1 {\\caps\\scaps\\caps0 x}}", QTextCharFormat::NoUnderline, QFont::SmallCaps},
        {"{\\rtf1 {\\expndtw30 x}}", QTextCharFormat::NoUnderline, QFont::MixedCase, 2},
        {"{\\rtf1 {\\expndtw-15 x}}", QTextCharFormat::NoUnderline, QFont::MixedCase, -1},
        {"{\\rtf1 {\\expndtw99999999 x}}", QTextCharFormat::NoUnderline, QFont::MixedCase, 96},
    };
    // Each snippet is read into a fresh document, so no format leaks from one case to the next.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.rtf.toStdString());
        QTextDocument document;
        readRtf(document, testCase.rtf);
        // Every snippet must give just "x", so the format at position 0 is the one under test.
        ASSERT_EQ(rawText(document), QStringLiteral("x"));
        const QTextCharFormat format = formatAt(document, 0);
        EXPECT_EQ(format.underlineStyle(), testCase.underline);
        EXPECT_EQ(format.fontCapitalization(), testCase.capitalization);
        // Compared with a small tolerance, since the pixel values come from a division.
        EXPECT_DOUBLE_EQ(format.fontLetterSpacing(), testCase.spacing);
        // The spacing type is only checked when some spacing was set; with zero spacing it is left
        // unchecked.
        if (testCase.spacing != 0) {
            EXPECT_EQ(format.fontLetterSpacingType(), QFont::AbsoluteSpacing);
        }
    }
}

// \highlight indexes the colour table like \cf: entry 1 is yellow, and \highlight0 after it takes
// the background away again.
TEST(RtfFormats, HighlightColoursTheBackground) {
    QTextDocument document;
    readRtf(document, "{\\rtf1{\\colortbl;\\red255\\green255\\blue0;}{\\highlight1 a}"
                      "{\\highlight1\\highlight0 b}}");
    EXPECT_EQ(formatAt(document, 0).background().color(), QColor(255, 255, 0));
    // No brush at all, rather than a brush of some colour, is what marks an unhighlighted
    // character.
    EXPECT_EQ(formatAt(document, 1).background().style(), Qt::NoBrush);
}

} // namespace
} // namespace pluvarin::testing
