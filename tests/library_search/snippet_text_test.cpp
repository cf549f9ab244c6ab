#include "library_search/library_index.h"
#include "library_search/snippet_text.h"
#include "platform/qstring_printer.h"
#include "support/resource_use.h"

#include <gtest/gtest.h>

namespace pluvarin {
namespace {

using testing::ResourceUse;

// AddressSanitizer runs slower and keeps freed memory in quarantine for a while.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerScale = 4;
#else
constexpr int kSanitizerScale = 1;
#endif

// The snippet with its match marks written as [ and ].
QString marked(const QString &snippet) {
    QString shown = snippet;
    return shown.replace(kMatchStart, u'[').replace(kMatchEnd, u']');
}

TEST(Snippet, ShowsTheTextAroundTheFirstMatchWithEveryMatchMarked) {
    const QString longNote =
        QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez. La Célula y sus "
                       "células: núcleo, membrana y citoplasma de la célula animal once doce trece "
                       "catorce quince dieciséis diecisiete.");
    struct Case {
        const char *what;
        QString text;
        QString typed;
        QString expected;
    };
    const Case cases[] = {
        {"a short note whole", QStringLiteral("Una esdrújula.\n"), QStringLiteral("esdrujula"),
         QStringLiteral("Una [esdrújula].\n")},
        {"cut on both sides", longNote, QStringLiteral("celula"),
         QStringLiteral("…siete ocho nueve diez. La [Célula] y sus [células]: núcleo, membrana y "
                        "citoplasma de la [célula]…")},
        {"a quoted word only whole", longNote, QStringLiteral("\"célula\""),
         QStringLiteral("…siete ocho nueve diez. La [Célula] y sus células: núcleo, membrana y "
                        "citoplasma de la [célula]…")},
        {"no match in the text: its start", longNote, QStringLiteral("ornitorrinco"),
         QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez. La Célula y sus "
                        "células: núcleo…")},
        {"a match among the first words", QStringLiteral("Dos células.\nY más texto aquí."),
         QStringLiteral("DOS"), QStringLiteral("[Dos] células.\nY más texto aquí.")},
        {"an empty note", QString(), QStringLiteral("x"), QString()},
        {"a quoted word is not the start of a longer one",
         QStringLiteral("Murciélagos, elmurciélago y un murciélago."),
         QStringLiteral("\"murcielago\""),
         QStringLiteral("Murciélagos, elmurciélago y un [murciélago].")},
        {"a word only from its start, however little comes before",
         QStringLiteral("xmurciélago uno dos tres cuatro cinco seis siete murciélagos"),
         QStringLiteral("murcielago"),
         QStringLiteral("…tres cuatro cinco seis siete [murciélagos]")},
        {"a word only from its start", QStringLiteral("elmurciélago y murciélagos"),
         QStringLiteral("murcielago"), QStringLiteral("elmurciélago y [murciélagos]")},
        {"the first match of any word searched", QStringLiteral("Un murciélago y un pez."),
         QStringLiteral("pez murcielago"), QStringLiteral("Un [murciélago] y un [pez].")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(marked(snippetOf(c.text, searchTermsOf(c.typed).words)), c.expected);
    }
}

// A note of n words, accents and a four-byte character among them so that the
// inflated chunks end inside a character, with `planted` as word number `at`.
QString noteOfWords(int n, int at, const QString &planted) {
    static const QString vocabulary[] = {QStringLiteral("árbol"),        QStringLiteral("río"),
                                         QStringLiteral("pingüino"),     QStringLiteral("año"),
                                         QStringLiteral("x\U0001D49Cy"), QStringLiteral("sol")};
    QString note;
    for (int i = 0; i < n; ++i) {
        note += i == at ? planted : vocabulary[i % 6] + QString::number(i);
        note += i % 7 == 6 ? QStringLiteral(".\n") : QStringLiteral(" ");
    }
    return note;
}

TEST(Snippet, FromTheStoredTextItIsTheSameAsFromTheWholeNote) {
    const auto words = searchTermsOf(QStringLiteral("murcielago")).words;
    // Matches before, across and after the first inflated chunks, near and at the
    // end, and none at all (the note's start, inflated to its end).
    for (const int at : {0, 3, 4, 5, 6, 200, 299, 300, 301, 900, 2982, 2983, 2984, 2999, -1}) {
        const QString note = noteOfWords(3000, at, QStringLiteral("Murciélago"));
        SCOPED_TRACE(at);
        EXPECT_EQ(snippetOfCompressed(qCompress(note.toUtf8()), words), snippetOf(note, words));
    }
    const QString shortNote = QStringLiteral("Un murciélago.");
    EXPECT_EQ(marked(snippetOfCompressed(qCompress(shortNote.toUtf8()), words)),
              QStringLiteral("Un [murciélago]."));
}

TEST(Snippet, ADamagedStoredTextGivesWhatCouldBeReadWithinBounds) {
    const auto words = searchTermsOf(QStringLiteral("murcielago")).words;
    const QString note = noteOfWords(3000, 2000, QStringLiteral("murciélago"));
    const QByteArray stored = qCompress(note.toUtf8());
    // The stream cut short: the snippet of the note's start.
    EXPECT_TRUE(snippetOfCompressed(stored.first(stored.size() / 2), words)
                    .startsWith(QStringLiteral("árbol0 río1")));
    // A size that claims less than the stream holds stops the inflating there.
    QByteArray understated = stored;
    understated[0] = understated[1] = understated[2] = 0;
    understated[3] = 10;
    EXPECT_TRUE(snippetOfCompressed(understated, words).startsWith(QStringLiteral("árbol0")));
    // A stream that inflates far beyond its stated size (a bomb: 64 MiB of text,
    // 128 MiB as a QString) is read no further than that size.
    QByteArray bomb = qCompress(QByteArray(64 << 20, 'x'), 9);
    bomb[0] = bomb[1] = bomb[2] = 0;
    bomb[3] = char(100);
    // A note that is one word of 2 MiB (no space, no punctuation) is read once.
    const QByteArray oneWord = qCompress(QByteArray(2 << 20, 'x'), 9);
    const ResourceUse before = ResourceUse::now();
    EXPECT_LE(snippetOfCompressed(bomb, words).size(), 4096);
    EXPECT_EQ(snippetOfCompressed(oneWord, words).size(), 2 << 20);
    // Too short for a size, a size over anything real, bytes that are no stream.
    for (const QByteArray &bytes :
         {QByteArray("\x00\x01"), QByteArray("\xff\xff\xff\xff", 4) + stored.mid(4),
          QByteArray("\x00\x00\x10\x00garbage that is not zlib"), QByteArray()})
        EXPECT_EQ(snippetOfCompressed(bytes, words).size() > 0, bytes.startsWith("\xff"));
    const ResourceUse after = ResourceUse::now();
    EXPECT_LT(after.cpuSeconds - before.cpuSeconds, 1.0 * kSanitizerScale);
    EXPECT_LT(after.peakBytes - before.peakBytes, (32ll << 20) * kSanitizerScale);
}

TEST(Snippet, PlainTextIsOneLineAndRichTextIsEscaped) {
    const QString snippet = QStringLiteral("a <b> & \x02"
                                           "c\x03\r\n\n\td\x01"
                                           "e");
    EXPECT_EQ(snippetAsPlainText(snippet), QStringLiteral("a <b> & c d e"));
    EXPECT_EQ(snippetAsHtml(snippet), QStringLiteral("a &lt;b&gt; &amp; <b>c</b> d e"));
}

} // namespace
} // namespace pluvarin
