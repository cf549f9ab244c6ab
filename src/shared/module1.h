#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace pluvarin {

// How the form whose media are shown stands to the clicked word, for the
// encyclopedia window. Written by the look-up together with the values below.
struct LookupForms {
    // The word as clicked, after the word rule. When it differs from
    // LookupWord, the media shown are those of its base form LookupWord.
    QString ClickedWord;
    // Other base forms of the clicked word that have an entry.
    QStringList AlsoForms;
    // Where no form has an entry: the form whose synonyms are shown and the
    // thesaurus meanings, one list of synonyms each; empty otherwise.
    QString SynonymsOf;
    QList<QStringList> Synonyms;
};

// The look-up values that the word picker hands to the two pop-up windows.
// One instance lives for the whole run; the windows receive it by reference.
struct Module1 {
    QString LookupWord;
    QString EncyclopediaFile;
    QString GifFile;
    QString JpgFile;
    // Stored as a number: -1 true, 0 false; only exactly -1 selects the JPEG.
    qint16 PictureIsJpg = 0;
    LookupForms Forms;
};

inline constexpr qint16 kTrue = -1;
inline constexpr qint16 kFalse = 0;

} // namespace pluvarin
