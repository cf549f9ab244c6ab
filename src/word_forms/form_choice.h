#pragma once

#include "word_forms/word_forms.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace pluvarin {

// Which of a form's media files are present.
struct MediaPresence {
    bool entry = false;
    bool gif = false;
    bool jpg = false;
    bool sound = false;
    bool any() const { return entry || gif || jpg || sound; }
    friend bool operator==(const MediaPresence &, const MediaPresence &) = default;
};

// The form whose media a look-up uses, for all three media together: the
// media of one form are never mixed with another's.
struct FormChoice {
    // The clicked word itself, or the stem whose media are used; the word when
    // no form has any medium.
    QString form;
    MediaPresence media;
    bool isStem = false;
    // When a stem was chosen: the other stems that have an entry, in order.
    QStringList otherFormsWithEntry;
};

// The word when it has any medium of its own (its stems are then not even
// asked for); otherwise the first of its stems, in the order given, with any
// medium; otherwise the word with nothing present.
FormChoice chooseMediaForm(const QString &word, const std::function<QStringList()> &stemsOf,
                           const std::function<MediaPresence(const QString &)> &presenceOf);

// The synonyms shown where no form has an entry: those of the word, or when
// the thesaurus does not know it, those of its first stem that it knows.
struct SynonymsChoice {
    QString form;
    QList<ThesaurusMeaning> meanings;
};
SynonymsChoice
chooseSynonyms(const QString &word, const QStringList &stems,
               const std::function<QList<ThesaurusMeaning>(const QString &)> &synonymsOf);

} // namespace pluvarin
