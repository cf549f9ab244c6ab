/*
 * Chooses which form of a word to use for media and for synonyms. The word itself is tried first,
 * then its stems in the order given, and the first form that has anything is taken.
 */
#include "word_forms/form_choice.h"

namespace pluvarin {

FormChoice chooseMediaForm(const QString &word, const std::function<QStringList()> &stemsOf,
                           const std::function<MediaPresence(const QString &)> &presenceOf) {
    const MediaPresence own = presenceOf(word);
    if (own.any())
        return {word, own, false, {}};
    // Stems are computed only when the word has no medium of its own.
    const QStringList stems = stemsOf();
    for (qsizetype i = 0; i < stems.size(); ++i) {
        const MediaPresence media = presenceOf(stems[i]);
        if (!media.any())
            continue;
        FormChoice choice{stems[i], media, true, {}};
        // Every other stem, before or after the chosen one, is asked again whether it has an
        // entry.
        for (qsizetype j = 0; j < stems.size(); ++j) {
            if (j != i && presenceOf(stems[j]).entry)
                choice.otherFormsWithEntry.append(stems[j]);
        }
        return choice;
    }
    return {word, own, false, {}};
}

SynonymsChoice
chooseSynonyms(const QString &word, const QStringList &stems,
               const std::function<QList<ThesaurusMeaning>(const QString &)> &synonymsOf) {
    if (QList<ThesaurusMeaning> meanings = synonymsOf(word); !meanings.isEmpty())
        return {word, meanings};
    for (const QString &stem : stems) {
        if (QList<ThesaurusMeaning> meanings = synonymsOf(stem); !meanings.isEmpty())
            return {stem, meanings};
    }
    return {};
}

} // namespace pluvarin
