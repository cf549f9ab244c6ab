#include "library_search/library_index.h"
#include "library_search/snippet_text.h"
#include "platform/qstring_printer.h"

#include <gtest/gtest.h>

namespace pluvarin {
namespace {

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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(marked(snippetOf(c.text, searchTermsOf(c.typed).words)), c.expected);
    }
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
