#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;
class MyThes;

namespace pluvarin {

// Where the Spanish dictionary (es_ES.aff and es_ES.dic) and thesaurus
// (th_es_ES_v2.idx and th_es_ES_v2.dat) are looked for, folder by folder in
// this order; the first folder that holds both files of a kind is used.
struct WordFormsFolders {
    QStringList dictionaryFolders;
    QStringList thesaurusFolders;
};

// The folder "diccionarios" beside the program first (for systems that keep
// no dictionaries of their own), then where Debian installs them.
WordFormsFolders defaultWordFormsFolders(const QString &programFolder);

// One meaning of a thesaurus entry: its synonyms in the thesaurus's order.
using ThesaurusMeaning = QStringList;

// The base forms of a word (Hunspell's stemmer) and its synonyms (a MyThes
// thesaurus). Either part may be missing; a missing part answers nothing.
// Loading reads large files: it runs once, away from the user-interface thread.
class WordForms final {
public:
    // The dictionary and thesaurus files over this size are not loaded.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
    // Longer words are neither stemmed nor looked up in the thesaurus.
    static constexpr qsizetype kMaxWordLength = 100;

    static std::unique_ptr<WordForms> load(const WordFormsFolders &folders);
    ~WordForms();
    Q_DISABLE_COPY_MOVE(WordForms)

    bool hasDictionary() const { return m_dictionary != nullptr; }
    bool hasThesaurus() const { return m_thesaurus != nullptr; }

    // The word's stems in the order Hunspell gives them, without the word itself
    // and without repeats (letter case ignored). A word with a capital first
    // letter also gets the stems of its small-letter form, after its own.
    QStringList stems(const QString &word);

    // The thesaurus meanings of the word, or of its small-letter form when the
    // word as written has none; empty when the thesaurus does not know it.
    QList<ThesaurusMeaning> synonyms(const QString &word);

private:
    WordForms();
    QStringList stemsAsWritten(const QString &word);
    QList<ThesaurusMeaning> synonymsAsWritten(const QString &word);

    std::unique_ptr<Hunspell> m_dictionary;
    QByteArray m_dictionaryEncoding;
    std::unique_ptr<MyThes> m_thesaurus;
    QByteArray m_thesaurusEncoding;
};

} // namespace pluvarin
