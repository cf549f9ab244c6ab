#include "library_search/snippet_text.h"

#include "library_search/library_index.h"

namespace pluvarin {

namespace {

// Calls text(run) for each stretch of text and mark(start) at each match mark,
// with control characters already turned into single spaces.
template<typename Text, typename Mark> void walkSnippet(QStringView snippet, Text text, Mark mark) {
    QString run;
    bool lastWasSpace = false;
    for (const QChar c : snippet) {
        if (c == kMatchStart || c == kMatchEnd) {
            text(run);
            run.clear();
            mark(c == kMatchStart);
            continue;
        }
        const bool space = c.isSpace() || c.category() == QChar::Other_Control;
        if (space && lastWasSpace)
            continue;
        run.append(space ? QChar(u' ') : c);
        lastWasSpace = space;
    }
    text(run);
}

} // namespace

QString snippetAsPlainText(QStringView snippet) {
    QString plain;
    walkSnippet(
        snippet, [&](const QString &run) { plain += run; }, [](bool) {});
    return plain.trimmed();
}

QString snippetAsHtml(QStringView snippet) {
    QString html;
    walkSnippet(
        snippet, [&](const QString &run) { html += run.toHtmlEscaped(); },
        [&](bool start) { html += start ? QStringLiteral("<b>") : QStringLiteral("</b>"); });
    return html.trimmed();
}

} // namespace pluvarin
