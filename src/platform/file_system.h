#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace pluvarin {

// Opens the path like a case-insensitive file system would: the exact path
// first; when it is missing, each component is matched without regard to
// letter case against its folder's listing. Returns the path as stored on
// disk, or nothing when no such file or folder exists.
std::optional<QString> resolvePath(const QString &path);

// Reads a whole file in one go (path resolved as above) and closes it.
// Nothing when the file is missing or unreadable.
std::optional<QByteArray> readWholeFile(const QString &path);

// The sub-folders of a folder as full paths (folder + separator + stored name),
// sorted as a person expects (Spanish collation, numbers by value).
// Nothing when the folder does not exist.
std::optional<QStringList> subFolderPaths(const QString &folder);

// The ordinary, non-hidden files of a folder by their stored names, sorted
// like subFolderPaths. Empty when the folder does not exist.
QStringList ordinaryFileNames(const QString &folder);

// Sorts names the way a person expects: Spanish collation with accents next to
// their letters, and numbers by value ("Tema 2" before "Tema 10").
void sortNaturally(QStringList &names);

// The directory query: "the first ordinary file matching this path as a pattern".
// Only '*' and '?' in the last component are wildcards; matching ignores
// letter case; folders and hidden files never match. Returns the stored file
// name, or an empty string. A path that cannot name a file gives "".
//
// Each folder's listing is cached, case-folded, and revalidated by the
// folder's modification time, so a query in a folder of 100,000 files does
// not list the folder again.
class DirectoryQuery final {
public:
    QString firstMatchingFile(const QString &pathPattern);

private:
    struct Listing {
        QDateTime modified;
        QStringList storedNames;             // ordinary, non-hidden files
        QHash<QString, qsizetype> byFolded;  // case-folded name -> first index
    };
    const Listing *listingOf(const QString &folder);

    QHash<QString, Listing> m_listings;
};

} // namespace pluvarin
