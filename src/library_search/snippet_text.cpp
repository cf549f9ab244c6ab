#include "library_search/snippet_text.h"

#include "library_search/library_index.h"
#include "library_search/search_fold.h"

#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <deque>
#include <optional>
#include <zlib.h>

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

// The word just before `before`; an empty span when there is none.
WordSpan previousWord(QStringView text, qsizetype before) {
    while (before > 0 && !isWordCharacter(text[before - 1]))
        --before;
    qsizetype start = before;
    while (start > 0 && isWordCharacter(text[start - 1]))
        --start;
    return {start, before};
}

// Whether a word character stands at the position; none does outside the text.
bool wordCharacterAt(QStringView text, qsizetype at) {
    return at >= 0 && at < text.size() && isWordCharacter(text[at]);
}

bool allWordCharacters(QStringView text) {
    return std::all_of(text.begin(), text.end(), isWordCharacter);
}

// The first word of the text that matches one of the searched words, found in the
// folded text (one character for one) at or after `from`; an empty span at the
// text's end when none does. The text's end counts as the end of a word.
WordSpan firstMatch(QStringView text, QStringView folded, const QList<SearchTerms::Word> &words,
                    qsizetype from) {
    qsizetype first = text.size();
    for (const SearchTerms::Word &word : words) {
        const qsizetype length = word.folded.size();
        for (qsizetype at = folded.indexOf(word.folded, from); at >= 0 && at < first;
             at = folded.indexOf(word.folded, at + 1)) {
            if (!wordCharacterAt(text, at - 1) &&
                (word.prefix || !wordCharacterAt(text, at + length)) &&
                allWordCharacters(text.mid(at, length))) {
                first = at;
                break;
            }
        }
    }
    return nextWord(text, first);
}

// The snippet around `match`, a word of the text (an empty span: the text's start).
QString snippetAround(QStringView text, WordSpan match, const QList<SearchTerms::Word> &words) {
    // Up to kSnippetWordsBefore words before the match; from the text's start when
    // there are no more.
    std::deque<WordSpan> before;
    WordSpan word = match;
    bool atStart = true;
    if (match.end > match.start) {
        for (WordSpan earlier = previousWord(text, match.start); earlier.end > earlier.start;
             earlier = previousWord(text, earlier.start)) {
            if (int(before.size()) == kSnippetWordsBefore) {
                atStart = false;
                break;
            }
            before.push_front(earlier);
        }
    } else {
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

// Counts the whole words after a start as the text grows, looking at each character once.
class WordCounter {
public:
    explicit WordCounter(qsizetype start)
        : m_at(start) {}

    // The end of the n-th whole word after the start once the text holds it, else -1.
    qsizetype endOfWord(QStringView text, int n) {
        for (; m_at < text.size(); ++m_at) {
            const bool inWord = isWordCharacter(text[m_at]);
            if (m_inWord && !inWord && ++m_words == n)
                return m_at;
            m_inWord = inWord;
        }
        return -1;
    }

private:
    qsizetype m_at;
    bool m_inWord = false;
    int m_words = 0;
};

// Inflated bytes taken at a time, and the most a stored text may inflate to.
constexpr qsizetype kInflateChunk = 1024;
constexpr quint32 kMaxInflatedText = 256u << 20;

} // namespace

QString snippetOfCompressed(QByteArrayView stored, const QList<SearchTerms::Word> &words) {
    // qCompress() writes the inflated size big-endian, then a zlib stream: a two-byte
    // header (deflate, no preset dictionary), the deflate data and a checksum. A
    // snippet inflates the deflate data alone: it stops before the checksum anyway.
    constexpr qsizetype kHeader = 4 + 2;
    if (stored.size() < kHeader)
        return snippetOf(QStringView(), words);
    const auto *bytes = reinterpret_cast<const uchar *>(stored.data());
    const bool deflate = (bytes[4] & 0x0f) == Z_DEFLATED && (bytes[5] & 0x20) == 0 &&
                         (bytes[4] * 256 + bytes[5]) % 31 == 0;
    if (!deflate)
        return snippetOf(QStringView(), words);
    const quint32 declared = std::min(qFromBigEndian<quint32>(bytes), kMaxInflatedText);
    z_stream stream{};
    stream.next_in = const_cast<Bytef *>(bytes + kHeader);
    stream.avail_in = uInt(stored.size() - kHeader);
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return snippetOf(QStringView(), words);

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text;
    QString folded;
    qsizetype wholeWordsEnd = 0; // no word before this is cut short
    qsizetype searched = 0;      // every match that starts before this was looked for
    WordSpan match;
    std::optional<WordCounter> wordsAfterMatch;
    QByteArray chunk(kInflateChunk, Qt::Uninitialized);
    quint64 inflated = 0;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = chunk.size() - qsizetype(stream.avail_out);
        inflated += quint64(produced);
        const QString decoded = utf8(QByteArrayView(chunk.constData(), produced));
        const qsizetype before = text.size();
        text += decoded;
        folded += foldForSearch(decoded);
        if (status != Z_OK || produced == 0 || inflated >= declared)
            break;
        for (qsizetype at = text.size(); at > before; --at) {
            if (!isWordCharacter(text[at - 1])) {
                wholeWordsEnd = at;
                break;
            }
        }
        if (!wordsAfterMatch) {
            match = firstMatch(QStringView(text).first(wholeWordsEnd),
                               QStringView(folded).first(wholeWordsEnd), words, searched);
            searched = wholeWordsEnd;
            if (match.end == match.start)
                continue;
            wordsAfterMatch.emplace(match.end);
        }
        // One word more than the snippet can show after the match tells it is cut there.
        if (const qsizetype cut = wordsAfterMatch->endOfWord(text, kSnippetWords + 1); cut >= 0) {
            inflateEnd(&stream);
            return snippetAround(QStringView(text).first(cut), match, words);
        }
    }
    inflateEnd(&stream);
    if (match.end == match.start)
        match = firstMatch(text, folded, words, searched);
    return snippetAround(text, match, words);
}

QString snippetOf(QStringView text, const QList<SearchTerms::Word> &words) {
    return snippetAround(text, firstMatch(text, foldForSearch(text), words, 0), words);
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
