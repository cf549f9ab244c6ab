#include "library_search/snippet_text.h"

#include "library_search/library_index.h"
#include "library_search/search_fold.h"

#include <deque>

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

bool matches(QStringView word, const SearchTerms::Word &searched) {
    const QString &folded = searched.folded;
    if (word.size() < folded.size() || (!searched.prefix && word.size() != folded.size()))
        return false;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        if (foldForSearch(word[i]) != folded[i])
            return false;
    }
    return true;
}

bool matchesAny(QStringView word, const QList<SearchTerms::Word> &words) {
    return std::any_of(words.cbegin(), words.cend(), [word](const SearchTerms::Word &searched) {
        return matches(word, searched);
    });
}

struct WordSpan {
    qsizetype start = 0;
    qsizetype end = 0;
};

// The next word at or after `from`; an empty span at the end of the text.
WordSpan nextWord(QStringView text, qsizetype from) {
    while (from < text.size() && !isWordCharacter(text[from]))
        ++from;
    qsizetype end = from;
    while (end < text.size() && isWordCharacter(text[end]))
        ++end;
    return {from, end};
}

} // namespace

QString snippetOf(QStringView text, const QList<SearchTerms::Word> &words) {
    // The words before the current one that the snippet may show, and the first match.
    std::deque<WordSpan> before;
    WordSpan word = nextWord(text, 0);
    bool atStart = true; // no word has left the window's front yet
    while (word.end > word.start &&
           !matchesAny(text.mid(word.start, word.end - word.start), words)) {
        before.push_back(word);
        if (int(before.size()) > kSnippetWordsBefore) {
            before.pop_front();
            atStart = false;
        }
        word = nextWord(text, word.end);
    }
    // No word matches (the match was in the note's name): the note's start.
    if (word.end == word.start) {
        before.clear();
        atStart = true;
        word = nextWord(text, 0);
    }
    const qsizetype start = atStart ? 0 : before.front().start;
    qsizetype end = word.end;
    int count = int(before.size());
    while (word.end > word.start && count < kSnippetWords) {
        end = word.end;
        ++count;
        word = nextWord(text, word.end);
    }
    const bool atEnd = word.end == word.start;
    if (atEnd)
        end = text.size();

    QString snippet;
    snippet.reserve(end - start + 16);
    if (!atStart)
        snippet += QStringLiteral("…");
    qsizetype at = start;
    while (at < end) {
        const WordSpan next = nextWord(text.first(end), at);
        snippet += text.mid(at, next.start - at);
        if (next.end == next.start)
            break;
        const QStringView shown = text.mid(next.start, next.end - next.start);
        if (matchesAny(shown, words))
            snippet += kMatchStart + shown.toString() + kMatchEnd;
        else
            snippet += shown;
        at = next.end;
    }
    if (!atEnd)
        snippet += QStringLiteral("…");
    return snippet;
}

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
