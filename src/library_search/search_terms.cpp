/*
 * Splits typed text into prefix words and quoted phrases and builds the full-text query from them.
 * searchTermsOf alternates between stretches: words before the next quote become prefix terms, and
 * words up to the closing quote become one phrase. wordsOf splits with isWordCharacter and caps
 * both the count and the length of words.
 */
#include "library_search/search_terms.h"

#include "library_search/search_fold.h"

namespace pluvarin {

namespace {

// The words of a stretch of text, at most `room` of them, each cut to the longest term.
QStringList wordsOf(QStringView text, qsizetype room) {
    QStringList words;
    qsizetype i = 0;
    while (i < text.size() && words.size() < room) {
        while (i < text.size() && !isWordCharacter(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && isWordCharacter(text[i]))
            ++i;
        if (i > start)
            words.append(text.mid(start, qMin<qsizetype>(i - start, kMaxTermLength)).toString());
    }
    return words;
}

} // namespace

SearchTerms searchTermsOf(QStringView typed) {
    SearchTerms result;
    QStringList parts;
    qsizetype i = 0;
    const auto room = [&result] {
        return kMaxSearchTerms - result.terms.size();
    };
    while (i < typed.size() && room() > 0) {
        const qsizetype quote = typed.indexOf(u'"', i);
        const qsizetype closing = quote < 0 ? -1 : typed.indexOf(u'"', quote + 1);
        // Without a closing quote, the rest of the text, the open quote included, is read as plain
        // words. The quote is no word character, so it drops out.
        const qsizetype plainEnd = closing < 0 ? typed.size() : quote;
        for (const QString &word : wordsOf(typed.mid(i, plainEnd - i), room())) {
            result.terms.append(word);
            result.words.append({foldForSearch(word), true});
            // The word esdruj becomes "esdruj"*.
            parts.append(u'"' + word + QStringLiteral("\"*"));
        }
        if (closing < 0)
            break;
        // Words between quotes hold no quote, so the phrase needs no escaping.
        const QStringList phrase = wordsOf(typed.mid(quote + 1, closing - quote - 1), 64);
        if (!phrase.isEmpty() && room() > 0) {
            for (const QString &word : phrase)
                result.words.append({foldForSearch(word), false});
            result.terms.append(phrase.join(u' '));
            parts.append(u'"' + phrase.join(u' ') + u'"');
        }
        i = closing + 1;
    }
    if (!parts.isEmpty())
        result.expression = QStringLiteral("{name text} : (") + parts.join(u' ') + u')';
    return result;
}

} // namespace pluvarin
