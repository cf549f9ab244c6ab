#pragma once

#include "library_search/search_terms.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace pluvarin {

// Words of a note that a snippet shows: a few before the first word that matches
// and the rest after it.
inline constexpr int kSnippetWords = 16;
inline constexpr int kSnippetWordsBefore = 5;

// The text around the first word of the note that matches one of the words
// searched for (the note's start when none does), every matching word in it
// between kMatchStart and kMatchEnd, and "…" where the text was cut.
QString snippetOf(QStringView text, const QList<SearchTerms::Word> &words);

// The same snippet from a note's text stored as qCompress() of its UTF-8, inflating
// only as far as the snippet reaches (the whole text only when no word matches).
// A damaged or cut stream gives the snippet of what could be inflated.
QString snippetOfCompressed(QByteArrayView stored, const QList<SearchTerms::Word> &words);

// A snippet as one line of plain text: the match marks dropped, every run of
// line breaks, tabs and other control characters turned into one space.
QString snippetAsPlainText(QStringView snippet);

// A snippet as rich text for a list: the text escaped, each matched word in bold,
// on one line like the plain text.
QString snippetAsHtml(QStringView snippet);

} // namespace pluvarin
