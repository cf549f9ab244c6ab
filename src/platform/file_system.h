#pragma once

#include "platform/natural_order.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <unordered_map>

namespace pluvarin {

// Opens the path like a case-insensitive file system would: the exact path
// first; when it is missing, each component is matched without regard to
// letter case against its folder's listing (the first in sorted order when
// several differ only in case). Empty components ("a//b") are kept as they
// are. Returns the path as stored on disk, or nothing when no such file or
// folder exists.
std::optional<QString> resolvePath(const QString &path);

// The largest files the program reads whole: larger ones are not read at all.
inline constexpr qint64 kMaxTextFileBytes = qint64(256) * 1024 * 1024; // plain-text notes
inline constexpr qint64 kMaxRtfFileBytes = qint64(64) * 1024 * 1024;   // RTF notes, pictures

// Reads a whole file in one go (path resolved as above) and closes it.
// Nothing when the file is missing, a folder or unreadable, or when it holds
// more than maxBytes: then one line naming the file and the bound goes to
// standard error, and no more than the bound and a byte is ever read.
std::optional<QByteArray> readWholeFile(const QString &path, qint64 maxBytes = kMaxTextFileBytes);

// The non-hidden sub-folders of a folder as full paths (the folder as given +
// separator + stored name), sorted as a person expects (sortNaturally).
// Nothing when the folder does not exist.
std::optional<QStringList> subFolderPaths(const QString &folder);

// The ordinary, non-hidden files of a folder by their stored names, sorted
// like subFolderPaths. Empty when the folder does not exist.
QStringList ordinaryFileNames(const QString &folder);

// True when the name matches the pattern, letter case ignored (one-to-one
// Unicode case folding); only '*' (any run of characters) and '?' (exactly
// one character) are wildcards.
bool matchesWildcard(const QString &name, const QString &pattern);

// The directory query: "the first ordinary file matching this path as a pattern".
// Only '*' and '?' in the last component are wildcards; matching ignores
// letter case; folders and hidden files never match. Returns the stored file
// name, or an empty string. A path that cannot name a file gives "".
//
// Each folder's listing is kept, case-folded, and revalidated by one stat of
// the folder per query, so a query in a folder of 100,000 files does not list
// the folder again. A listing made within a few seconds of the folder's last
// change is not trusted (a later change could leave the same time stamp) and
// is made again at the next query.
class DirectoryQuery final {
public:
    DirectoryQuery();
    ~DirectoryQuery();
    DirectoryQuery(DirectoryQuery &&) noexcept;
    DirectoryQuery &operator=(DirectoryQuery &&) noexcept;

    QString firstMatchingFile(const QString &pathPattern);

private:
    struct Listing;
    const Listing *listingOf(QStringView folder);
    const Listing *relist(const QString &folder);

    std::unordered_map<QString, std::unique_ptr<Listing>> m_listings;
    // The folder asked last: the word picker asks the same folders again and again.
    Listing *m_last = nullptr;
    QString m_foldedName; // reused by every query
};

} // namespace pluvarin
