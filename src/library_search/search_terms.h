#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace pluvarin {

// What the student typed, made safe for the full-text index: every word is a
// quoted term, so nothing typed is ever read as an operator of the query language.
struct SearchTerms {
    // The words and phrases in the order typed; a phrase keeps its words joined by
    // one space. Empty when nothing searchable was typed.
    QStringList terms;
    // The full-text expression: each word a quoted prefix term ("esdruj"*), each
    // phrase a quoted phrase; empty when there is no term.
    QString expression;
    // Every word of the terms, folded (foldForSearch), and whether it stands for
    // the words it starts (a word typed alone) or only for itself (a word quoted).
    struct Word {
        QString folded;
        bool prefix = false;
        friend bool operator==(const Word &, const Word &) = default;
    };
    QList<Word> words;
};

// The most words and the longest word a query keeps: what lies beyond is dropped,
// so ten thousand typed characters make a small query.
inline constexpr int kMaxSearchTerms = 16;
inline constexpr int kMaxTermLength = 64;

// Splits the typed text into words the way the index splits notes (isWordCharacter). Words between
// double quotes are a phrase; a quote left open leaves the words after it as single words.
SearchTerms searchTermsOf(QStringView typed);

} // namespace pluvarin
