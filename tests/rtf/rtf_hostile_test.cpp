// Hostile input: whatever the bytes, reading gives a document (no crash, no hang),
// its size is bounded by the input's, and the readable text survives.
#include "rtf_test_support.h"
#include "viewer/rtf/rtf_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>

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

// A one-pixel PNG, in hexadecimal as a picture group holds it.
QByteArray tinyPngHex() {
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

QByteArray manyPictures(int count) {
    const QByteArray picture = "{\\pict\\pngblip " + tinyPngHex() + "}";
    return "{\\rtf1 antes" + repeated(picture, count) + " despues}";
}

// Many values, each naming another code page, for the document and for fonts.
QByteArray manyCodePages() {
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < 4096; ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\cpg" + QByteArray::number(i + 2000) + " A;}";
    rtf += "}";
    rtf.reserve(6 << 20);
    for (int i = 0; i < 300000; ++i)
        rtf += "\\ansicpg" + QByteArray::number(i) + "\\'e9";
    return rtf + "\\f9 fin}";
}

// CPU time of this thread, in milliseconds: other processes on the machine do not count.
double threadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// A line of /proc/self/status such as "VmHWM:", in MiB.
double statusMiB(QByteArrayView field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

// Lets the peak resident size (VmHWM) start again from the present size.
bool resetPeakMemory() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// What reading one input may cost: CPU time for each MiB of input, and how far the peak
// resident memory may rise above what the process held before. Sanitizer builds run
// slower and keep freed memory for a while, so their budgets are scaled.
struct Budget {
    double cpuMsPerMiB = 40;
    double peakMiB = 16;
};
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed memory in a quarantine before reusing it; a small one
// keeps the peak a measure of what reading holds rather than of what it freed.
extern "C" const char *__asan_default_options() {
    return "quarantine_size_mb=16";
}
constexpr double kCpuScale = 40;
constexpr double kMemoryScale = 4;
#else
constexpr double kCpuScale = 1;
constexpr double kMemoryScale = 1;
#endif
// Small inputs are measured against this much time at least: loading an image plug-in
// or a font costs the same whatever the input.
constexpr double kCpuFloorMs = 50;

struct HostileCase {
    const char *name;
    std::function<QByteArray()> input;
    QStringList survivors; // text that must be in the document
    QStringList absent;    // text that must not be
    Budget budget = {};
    bool layOut = false; // the budget includes laying the document out at the viewer's width
};

// The viewer's width on a common screen, in pixels.
constexpr double kViewerWidth = 1300;

QByteArray tableRows(int rows) {
    return "{\\rtf1 " +
           repeated("\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row", rows) +
           "\\pard fin}";
}

QByteArray wideRow(int cells) {
    QByteArray rtf = "{\\rtf1\\trowd";
    for (int i = 1; i <= cells; ++i)
        rtf += "\\cellx" + QByteArray::number(i * 10);
    return rtf + "\\intbl " + repeated("x\\cell ", cells) + "\\row\\pard fin}";
}

// Tables nested the way word processors write them, each in the only cell of the one
// around it.
QByteArray nestedTables(int depth, int paragraphs = 0) {
    QByteArray rtf = "{\\rtf1 ";
    for (int level = 1; level < depth; ++level)
        rtf += "\\pard\\intbl\\itap" + QByteArray::number(level) + " n\\par ";
    const QByteArray inner = "\\pard\\intbl\\itap" + QByteArray::number(depth);
    rtf += repeated(inner + " relleno\\par ", paragraphs) + inner + " hondo";
    for (int level = depth; level >= 2; --level) {
        rtf += "\\nestcell{\\*\\nesttableprops\\trowd\\cellx2000\\nestrow}{\\nonesttables\\par}"
               "\\pard\\intbl\\itap" +
               QByteArray::number(level - 1) + " ";
    }
    return rtf + "\\cell\\trowd\\cellx3000\\row\\pard fin}";
}

// Every row merges its cells, and the first column is merged down the whole table.
QByteArray mergedRows(int rows) {
    return "{\\rtf1 " +
           repeated("\\trowd\\clvmgf\\cellx500\\clmgf\\cellx1000\\clmrg\\cellx1500\\cellx2000"
                    "\\intbl a\\cell b\\cell\\cell c\\cell\\row"
                    "\\trowd\\clvmrg\\cellx500\\clmgf\\cellx1000\\clmrg\\cellx1500\\cellx2000"
                    "\\intbl\\cell d\\cell\\cell e\\cell\\row",
                    rows / 2) +
           "\\pard fin}";
}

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
        {"300k code pages", [] { return manyCodePages(); }, {"fin"}, {}},
        {"30k tiny pictures",
         [] { return manyPictures(30000); },
         {"antes" + QString(rtf::kMaxPictures, QChar::ObjectReplacementCharacter) + " despues"},
         {QString(rtf::kMaxPictures + 1, QChar::ObjectReplacementCharacter)}},
        {"100k footnotes",
         [] { return "{\\rtf1 " + repeated("x\\chftn{\\footnote nota}", 100000) + " fin}"; },
         {"x99999x100000 fin", "65536nota"},
         {"65537nota"},
         // A paragraph and four runs of text for every 22 bytes; the thread time varies
         // twofold with what runs beside it, and a quadratic cost would still be far over.
         {1200, 64}},
        {"100k nested footnotes",
         [] {
             return "{\\rtf1 a\\chftn" + repeated("{\\footnote b", 100000) + repeated("}", 100000) +
                    " fin}";
         },
         {"a1 fin", "1bbbbb"},
         {}},
        {"footnote never closed",
         [] { return QByteArray("{\\rtf1 a\\chftn{\\footnote nota {\\b sin cerrar"); },
         {"a1", "1nota sin cerrar"},
         {}},
        {"300k symbol-font bytes",
         [] {
             return "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1 " +
                    repeated("a\\'b7", 300000) + "}";
         },
         {QStringLiteral("\u03B1\u2022\u03B1")},
         {}},
        {"100k table rows",
         [] { return tableRows(100000); },
         {"a\tb\u2029a\tb", "fin"},
         {},
         // A paragraph for every 48 bytes, laid out; a quadratic cost would be far over.
         {600, 80},
         true},
        // Laying a table out measures every cell: tens of milliseconds that double
        // when another process shares the core, and seconds if a cost were quadratic.
        {"a row of 10k cells",
         [] { return wideRow(10000); },
         {"x\tx\tx\tx", "fin"},
         {},
         {2000, 16},
         true},
        {"tables nested 1000 deep",
         [] { return nestedTables(1000); },
         {"hondo", "fin"},
         {},
         {2000, 16},
         true},
        // Qt lays a nested table's content out again for every table around it.
        {"tables nested 6 deep around 20k paragraphs",
         [] { return nestedTables(6, 20000); },
         {"relleno\u2028relleno", "hondo", "fin"},
         {},
         {400, 32},
         true},
        {"cell edges out of order, negative and huge",
         [] {
             return QByteArray("{\\rtf1\\trowd\\trleft-99999999999\\cellx5000\\cellx-3000"
                               "\\cellx-2147483648\\cellx99999999999\\cellx2147483647"
                               "\\intbl a\\cell b\\cell c\\cell d\\cell e\\cell\\row\\pard fin}");
         },
         {"a", "b", "c", "d", "e", "fin"},
         {},
         {},
         true},
        {"rows without a row definition",
         [] {
             return QByteArray("{\\rtf1 a\\row b\\row\\row\\intbl c\\cell\\row\\nestrow d\\cell}");
         },
         {"a", "b", "c", "d"},
         {},
         {},
         true},
        {"merges that span past the table",
         [] {
             return QByteArray("{\\rtf1\\trowd\\clvmrg\\clmrg\\cellx1000\\clvmgf\\clmgf\\cellx2000"
                               "\\clmrg\\cellx3000\\clmrg\\cellx4000\\intbl a\\cell b\\cell\\row"
                               "\\pard fin}");
         },
         {"a", "b", "fin"},
         {},
         {},
         true},
        {"5000 rows of merged cells",
         [] { return mergedRows(5000); },
         {"a", "b", "c", "d", "e", "fin"},
         {},
         // As many rows as a table may have: Qt's table layout is what costs.
         {3000, 32},
         true},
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
        malloc_trim(0); // what earlier rows freed must not hide what this one takes
        ASSERT_TRUE(resetPeakMemory());
        const double residentBefore = statusMiB("VmRSS:");
        const double cpuBefore = threadCpuMs();
        readRtf(document, input);
        if (testCase.layOut) {
            document.setTextWidth(kViewerWidth);
            EXPECT_GT(document.size().height(), 0);
        }
        const double cpuMs = threadCpuMs() - cpuBefore;
        const double peakMiB = statusMiB("VmHWM:") - residentBefore;
        const double inputMiB = double(input.size()) / (1 << 20);
        const Budget &budget = testCase.budget;
        EXPECT_LE(cpuMs, kCpuScale * std::max(kCpuFloorMs, budget.cpuMsPerMiB * inputMiB))
            << inputMiB << " MiB of input";
        EXPECT_LE(peakMiB, kMemoryScale * budget.peakMiB) << inputMiB << " MiB of input";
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
