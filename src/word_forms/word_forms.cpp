/*
 * Finds a dictionary and a thesaurus by fixed file names in ordered folder lists, loads them with
 * Hunspell and MyThes, and answers stem and synonym lookups for a word. Each lookup encodes the
 * word into the file's own encoding, queries the library and decodes the results back. It returns
 * an empty list when the file is missing or the word cannot be encoded. Results are deduplicated
 * case-insensitively and never include the word itself.
 */
#include "word_forms/word_forms.h"

#include "shared/paths.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdio>
#include <hunspell/hunspell.hxx>
#include <mythes.hxx>

namespace pluvarin {

namespace {

const QLatin1String kDictionaryAffix{"es_ES.aff"};
const QLatin1String kDictionaryWords{"es_ES.dic"};
const QLatin1String kThesaurusIndex{"th_es_ES_v2.idx"};
const QLatin1String kThesaurusData{"th_es_ES_v2.dat"};

bool isLoadableFile(const QString &path) {
    const QFileInfo info(path);
    // Files larger than kMaxFileBytes are not loaded at all.
    return info.isFile() && info.isReadable() && info.size() <= WordForms::kMaxFileBytes;
}

// The two files of a kind in the first folder that holds both.
std::optional<std::pair<QString, QString>> findPair(const QStringList &folders, QLatin1String first,
                                                    QLatin1String second) {
    for (const QString &folder : folders) {
        const QString firstPath = joinPath({folder, first});
        const QString secondPath = joinPath({folder, second});
        // Both files must come from the same folder, and the first folder in order that holds both
        // wins.
        if (isLoadableFile(firstPath) && isLoadableFile(secondPath))
            return std::pair{firstPath, secondPath};
    }
    return std::nullopt;
}

// The text in the named encoding; nothing when the encoding is unknown or a
// character cannot be written in it.
std::optional<QByteArray> encode(const QString &text, const QByteArray &encoding) {
    QStringEncoder encoder(encoding.constData());
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    // A character that cannot be encoded gives nothing, so no lookup is made with a lossy
    // spelling.
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

QString decode(const char *bytes, const QByteArray &encoding) {
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(QByteArrayView(bytes));
}

QString withSmallFirstLetter(const QString &word) {
    // Only the first letter is lowered: Árbol gives árbol.
    return word.left(1).toLower() + word.mid(1);
}

void appendNew(QStringList &list, const QString &item, const QString &excluded) {
    // The first spelling seen is kept; Casa and casa count as the same item, and as the excluded
    // word.
    if (item.compare(excluded, Qt::CaseInsensitive) != 0 &&
        !list.contains(item, Qt::CaseInsensitive))
        list.append(item);
}

} // namespace

WordFormsFolders defaultWordFormsFolders(const QString &programFolder) {
    const QString beside = joinPath({programFolder, QLatin1String("diccionarios")});
    // The folder beside the program is searched before the system folders.
    return {{beside, QStringLiteral("/usr/share/hunspell")},
            {beside, QStringLiteral("/usr/share/mythes")}};
}

WordForms::WordForms() = default;
WordForms::~WordForms() = default;

std::unique_ptr<WordForms> WordForms::load(const WordFormsFolders &folders) {
    // The object is returned even when no files are found. A missing dictionary or thesaurus
    // leaves its pointer empty, and its lookups then return nothing.
    std::unique_ptr<WordForms> forms(new WordForms);
    if (const auto files =
            findPair(folders.dictionaryFolders, kDictionaryAffix, kDictionaryWords)) {
        auto dictionary = std::make_unique<Hunspell>(QFile::encodeName(files->first).constData(),
                                                     QFile::encodeName(files->second).constData());
        const char *encoding = dictionary->get_dic_encoding();
        // ISO8859-1 is assumed when the dictionary names no encoding.
        forms->m_dictionaryEncoding = encoding ? QByteArray(encoding) : QByteArray("ISO8859-1");
        forms->m_dictionary = std::move(dictionary);
    }
    if (const auto files = findPair(folders.thesaurusFolders, kThesaurusIndex, kThesaurusData)) {
        auto thesaurus = std::make_unique<MyThes>(QFile::encodeName(files->first).constData(),
                                                  QFile::encodeName(files->second).constData());
        // The data file names its encoding in its first line.
        const char *encoding = thesaurus->get_th_encoding();
        forms->m_thesaurusEncoding = encoding ? QByteArray(encoding) : QByteArray();
        // The thesaurus is kept only when Qt can decode its encoding; otherwise synonym lookups
        // always come back empty.
        if (QStringDecoder(forms->m_thesaurusEncoding.constData()).isValid())
            forms->m_thesaurus = std::move(thesaurus);
    }
    return forms;
}

QStringList WordForms::stems(const QString &word) {
    QStringList result;
    for (const QString &stem : stemsAsWritten(word))
        appendNew(result, stem, word);
    // At the start of a sentence a word is written with a capital letter.
    const QString small = withSmallFirstLetter(word);
    // Example: for Casas, the stems of Casas come first and then those of casas, with duplicates
    // and the word itself dropped.
    if (small != word) {
        for (const QString &stem : stemsAsWritten(small))
            appendNew(result, stem, word);
    }
    return result;
}

QStringList WordForms::stemsAsWritten(const QString &word) {
    QStringList result;
    if (!m_dictionary || word.isEmpty() || word.size() > kMaxWordLength)
        return result;
    const std::optional<QByteArray> bytes = encode(word, m_dictionaryEncoding);
    if (!bytes)
        return result;
    for (const std::string &stem : m_dictionary->stem(bytes->toStdString()))
        result.append(decode(stem.c_str(), m_dictionaryEncoding));
    return result;
}

QList<ThesaurusMeaning> WordForms::synonyms(const QString &word) {
    QList<ThesaurusMeaning> meanings = synonymsAsWritten(word);
    // This fallback lowers the whole word, whereas stems() lowers only the first letter.
    if (meanings.isEmpty() && word.toLower() != word)
        meanings = synonymsAsWritten(word.toLower());
    return meanings;
}

QList<ThesaurusMeaning> WordForms::synonymsAsWritten(const QString &word) {
    QList<ThesaurusMeaning> meanings;
    if (!m_thesaurus || word.isEmpty() || word.size() > kMaxWordLength)
        return meanings;
    const std::optional<QByteArray> bytes = encode(word, m_thesaurusEncoding);
    // A word whose encoded bytes contain a zero byte is not looked up.
    if (!bytes || bytes->contains('\0'))
        return meanings;
    mentry *entries = nullptr;
    const int count =
        m_thesaurus->Lookup(bytes->constData(), static_cast<int>(bytes->size()), &entries);
    for (int i = 0; i < count; ++i) {
        ThesaurusMeaning meaning;
        for (int j = 0; j < entries[i].count; ++j) {
            if (entries[i].psyns[j])
                appendNew(meaning, decode(entries[i].psyns[j], m_thesaurusEncoding), word);
        }
        // A meaning whose only synonym was the word itself ends up empty and is dropped.
        if (!meaning.isEmpty())
            meanings.append(meaning);
    }
    // entries is released only when the lookup returned results.
    if (count > 0)
        m_thesaurus->CleanUpAfterLookup(&entries, count);
    return meanings;
}

} // namespace pluvarin
