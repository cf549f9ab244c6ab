#include "main_window/spoken_sentences.h"

#include <QString>

namespace pluvarin {
namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool isEnd(QChar c) {
    return c == u'.' || c == u'?' || c == u'!' || c == u'…';
}

bool isCloser(QChar c) {
    return c == u')' || c == u']' || c == u'"' || c == u'\'' || c == u'»' || c == u'”' || c == u'’';
}

// Abbreviations that take a full stop inside a sentence, in lower case. "etc."
// is not among them: it ends a sentence as often as not, and the case of the
// next word tells which.
constexpr QStringView kAbbreviations[] = {
    u"sr",  u"sra",  u"srta", u"sres", u"dr",  u"dra", u"ud",  u"uds", u"vd",    u"vds",
    u"dña", u"ej",   u"pág",  u"págs", u"núm", u"art", u"cap", u"vol", u"aprox", u"tel",
    u"av",  u"avda", u"fig",  u"apdo", u"máx", u"mín", u"cía", u"ed",  u"prof",  u"lic",
    u"ing", u"dto",  u"vs",   u"pp",   u"ee",  u"uu",  u"ss",  u"a.c"};

// The letters just before position end (a full stop), back to the last non-letter.
QStringView wordBefore(QStringView text, qsizetype end) {
    qsizetype start = end;
    while (start > 0 && text[start - 1].isLetter())
        --start;
    return text.sliced(start, end - start);
}

bool isAbbreviation(QStringView word) {
    if (word.size() == 1)
        return true; // an initial, or "p." of "p. ej."
    const QString lower = word.toString().toLower();
    for (const QStringView abbreviation : kAbbreviations) {
        if (lower == abbreviation)
            return true;
    }
    return false;
}

// True when the text from start up to end is a number such as 2 or 2.1 (digits
// and full stops, a digit first): the number of a heading.
bool isLeadingNumber(QStringView text, qsizetype start, qsizetype end) {
    if (end <= start || !text[start].isDigit())
        return false;
    for (qsizetype i = start; i < end; ++i) {
        if (!text[i].isDigit() && text[i] != u'.')
            return false;
    }
    return true;
}

// Appends the span, cut into pieces the voice takes at once.
void appendCut(QList<SentenceSpan> &out, QStringView text, qsizetype start, qsizetype end) {
    while (end - start > kLongestSpokenPiece) {
        qsizetype cut = start + kLongestSpokenPiece;
        while (cut > start && !text[cut].isSpace())
            --cut;
        if (cut == start)
            cut = start + kLongestSpokenPiece;
        qsizetype last = cut;
        while (last > start && text[last - 1].isSpace())
            --last;
        out.append({qint32(start), qint32(last - start)});
        start = cut;
        while (start < end && text[start].isSpace())
            ++start;
    }
    if (end > start)
        out.append({qint32(start), qint32(end - start)});
}

} // namespace

QList<SentenceSpan> spokenSentences(QStringView text) {
    QList<SentenceSpan> sentences;
    const qsizetype n = text.size();
    qsizetype start = -1; // of the sentence under way
    qsizetype last = -1;  // its last character that is not blank
    const auto close = [&](qsizetype end) {
        if (start >= 0)
            appendCut(sentences, text, start, end);
        start = -1;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (isLineBreak(c)) {
            close(last + 1);
            continue;
        }
        if (c.isSpace())
            continue;
        if (start < 0)
            start = i;
        last = i;
        if (!isEnd(c))
            continue;
        qsizetype after = i + 1;
        while (after < n && isEnd(text[after]))
            ++after;
        while (after < n && isCloser(text[after]))
            ++after;
        last = after - 1;
        const bool single = after == i + 1;
        i = after - 1;
        if (after < n && !text[after].isSpace())
            continue; // "3.14", "¿sí?," and the like go on
        if (c == u'.' && single &&
            (isAbbreviation(wordBefore(text, after - 1)) ||
             isLeadingNumber(text, start, after - 1)))
            continue;
        qsizetype next = after;
        while (next < n && text[next].isSpace() && !isLineBreak(text[next]))
            ++next;
        if (next < n && text[next].isLower())
            continue;
        close(after);
    }
    close(last + 1);
    return sentences;
}

QString sentenceForSpeech(QStringView sentence) {
    QString spoken = sentence.toString();
    for (QChar &c : spoken) {
        if (isLineBreak(c))
            c = u' ';
    }
    return spoken;
}

} // namespace pluvarin
