// Hostile input: whatever the bytes, reading gives a document (no crash, no hang),
// its size is bounded by the input's, and the readable text survives.
#include "rtf_test_support.h"

#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

namespace pluvarin::testing {
namespace {

QByteArray repeated(QByteArrayView piece, int times) {
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out.append(piece);
    return out;
}

QByteArray manyFonts(int count) {
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < count; ++i)
        rtf +=
            "{\\f" + QByteArray::number(i) + "\\fcharset238 Fuente" + QByteArray::number(i) + ";}";
    return rtf + "}\\f19999 ultima \\f5 quinta}";
}

QByteArray manyColors(int count) {
    QByteArray rtf = "{\\rtf1{\\colortbl;";
    for (int i = 0; i < count; ++i)
        rtf += "\\red" + QByteArray::number(i % 300) + "\\green999\\blue-4;";
    return rtf + "}\\cf1999 lejano \\cf3 cerca}";
}

struct HostileCase {
    const char *name;
    std::function<QByteArray()> input;
    QStringList survivors; // text that must be in the document
    QStringList absent;    // text that must not be
};

const std::vector<HostileCase> &hostileCases() {
    static const std::vector<HostileCase> cases = {
        {"empty file", [] { return QByteArray(); }, {}, {}},
        {"lone open brace", [] { return QByteArray("{"); }, {}, {}},
        {"star at the end", [] { return QByteArray("{\\rtf1 hola {\\*"); }, {"hola"}, {}},
        {"backslash at the end", [] { return QByteArray("{\\rtf1 hola\\"); }, {"hola"}, {}},
        {"hex escape cut short", [] { return QByteArray("{\\rtf1 hola\\'e"); }, {"hola"}, {}},
        {"NUL bytes", [] { return QByteArray("{\\rtf1 ho\0la\\par\0}", 18); }, {"hola"}, {}},
        {"not RTF at all",
         [] {
             return QByteArray("Apuntes de biolog\xed"
                               "a\nsegunda l\xed"
                               "nea");
         },
         {"Apuntes de biología"},
         {}},
        {"100k nested groups",
         [] {
             return "{\\rtf1 " + repeated("{\\b ", 100000) + "hondo" + repeated("}", 100000) +
                    " fin}";
         },
         {"hondo", "fin"},
         {}},
        {"100k groups never closed",
         [] { return "{\\rtf1 " + repeated("{\\i x", 100000); },
         {"xxxxx"},
         {}},
        {"deep groups inside a skipped group",
         [] {
             return "{\\rtf1 {\\*\\oculto " + repeated("{", 100000) + repeated("}", 100000) +
                    "} visible}";
         },
         {"visible"},
         {"oculto"}},
        {"extra closing braces",
         [] { return QByteArray("{\\rtf1 uno}}} dos}"); },
         {"uno"},
         {"dos"}},
        {"bin larger than the file",
         [] { return QByteArray("{\\rtf1 antes \\bin2147483647 resto}"); },
         {"antes"},
         {"resto"}},
        {"bin in a picture larger than the file",
         [] { return QByteArray("{\\rtf1 antes {\\pict\\pngblip\\bin99999 \x89PNG}}"); },
         {"antes"},
         {}},
        {"20000 fonts", [] { return manyFonts(20000); }, {"ultima", "quinta"}, {"Fuente"}},
        {"2000 colours", [] { return manyColors(2000); }, {"lejano", "cerca"}, {}},
        {"huge unicode values",
         [] { return QByteArray("{\\rtf1 a\\u99999999999 b\\u-99999 c\\u65536 d\\u-32769 e}"); },
         {"ab", "c", "d", "e"},
         {}},
        {"huge unicode skip counts",
         [] {
             return QByteArray("{\\rtf1 {\\uc2147483647\\u233 xy}{\\uc32767\\u233 cortado} sigue}");
         },
         {"éy", "é", "sigue"},
         {"cortado"}},
        {"lone surrogates",
         [] { return QByteArray("{\\rtf1 a\\u-10179?b\\u-8704?c\\u-10179?}"); },
         {QStringLiteral("a\uFFFDb\uFFFDc\uFFFD")},
         {}},
        {"long digit strings",
         [] {
             return "{\\rtf1\\fs" + repeated("9", 100000) + " grande \\li-" + repeated("9", 5000) +
                    " fin}";
         },
         {"grande fin"},
         {}},
        {"control word longer than 32 letters",
         [] {
             return "{\\rtf1 \\" + repeated("b", 40) + " texto \\" + repeated("x", 100000) +
                    "1 fin}";
         },
         {"texto fin"},
         {}},
        {"odd-length picture hex",
         [] { return QByteArray("{\\rtf1 {\\pict\\pngblip 89504e470d0a1a0a0}texto}"); },
         {"texto"},
         {}},
        {"broken JPEG",
         [] { return QByteArray("{\\rtf1 {\\pict\\jpegblip ffd8ffe000104a46}texto}"); },
         {"texto"},
         {}},
        {"truncated font table",
         [] { return QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari"); },
         {},
         {"Ari"}},
        {"truncated text",
         [] { return QByteArray("{\\rtf1 texto {\\b truncado"); },
         {"texto truncado"},
         {}},
        {"unknown code page",
         [] { return QByteArray("{\\rtf1\\ansicpg99999 caf\\'e9}"); },
         {"café"},
         {}},
        {"lead byte at the end",
         [] { return QByteArray("{\\rtf1\\ansicpg932 fin\\'83"); },
         {"fin"},
         {}},
        {"characters that would break the document",
         [] {
             return QByteArray(
                 "{\\rtf1\\uc0 a\\u64976 b\\u64977 c\\u65532 d\\u8233 e\\'0d\\'0a f}");
         },
         {QStringLiteral("a\uFFFDb\uFFFDc\uFFFDd\u2028e f")},
         {}},
        {"negative and zero sizes",
         [] { return QByteArray("{\\rtf1{\\fs-5 a}{\\fs0 b}{\\fs1 c}{\\cf-3\\f-2 d}}"); },
         {"abcd"},
         {}},
        {"more than 64 MiB",
         [] { return "{\\rtf1 inicio" + repeated("{\\*\\x}", (64 << 20) / 6 + 10) + "cola}"; },
         {"inicio"},
         {"cola"}},
    };
    return cases;
}

TEST(RtfHostileInput, GivesABoundedDocumentWithTheReadableText) {
    for (const HostileCase &testCase : hostileCases()) {
        SCOPED_TRACE(testCase.name);
        const QByteArray input = testCase.input();
        QTextDocument document;
        readRtf(document, input);
        // Every character comes from at least one input byte.
        EXPECT_LE(document.characterCount(), input.size() + 1);
        const QString text = rawText(document);
        for (const QString &survivor : testCase.survivors)
            EXPECT_TRUE(text.contains(survivor))
                << qPrintable(survivor) << " in " << qPrintable(text.left(200));
        for (const QString &gone : testCase.absent)
            EXPECT_FALSE(text.contains(gone)) << qPrintable(gone);
    }
}

TEST(RtfHostileInput, DeepGroupsKeepTheTextButNotTheFormatting) {
    QTextDocument document;
    // Group 1000 turns bold on; the deeper groups cannot save their state, so their
    // italic is ignored and cannot leak out to the text after them.
    readRtf(document, "{\\rtf1 " + repeated("{", 998) + "{\\b negrita " + repeated("{\\i ", 5) +
                          "hondo" + repeated("}", 5) + " sigue}" + repeated("}", 998) + " fuera}");
    const QString text = rawText(document);
    ASSERT_TRUE(text.contains(QStringLiteral("negrita hondo sigue fuera")));
    const QTextCharFormat deep = formatAt(document, static_cast<int>(text.indexOf(u"hondo")));
    EXPECT_TRUE(deep.fontWeight() == QFont::Bold);
    EXPECT_FALSE(deep.fontItalic());
    EXPECT_NE(formatAt(document, static_cast<int>(text.indexOf(u"fuera"))).fontWeight(),
              QFont::Bold);
}

TEST(RtfHostileInput, SizesAreClampedBeforeReachingQt) {
    QTextDocument document;
    readRtf(document, "{\\rtf1{\\fs1 a}{\\fs99999999999 b}{\\fs-4 c}}");
    EXPECT_EQ(formatAt(document, 0).fontPointSize(), 1.0);
    EXPECT_EQ(formatAt(document, 1).fontPointSize(), 1638.0);
    EXPECT_EQ(formatAt(document, 2).fontPointSize(), 12.0);
}

TEST(RtfHostileInput, ReadingAgainReplacesTheOldContent) {
    QTextDocument document;
    readRtf(document, "{\\rtf1 primero}");
    readRtf(document, "{\\rtf1 segundo}");
    EXPECT_EQ(rawText(document), QStringLiteral("segundo"));
    EXPECT_TRUE(document.isUndoRedoEnabled());
}

} // namespace
} // namespace pluvarin::testing
