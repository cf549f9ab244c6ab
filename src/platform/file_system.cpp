#include "platform/file_system.h"

#include "shared/paths.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <vector>

namespace pluvarin {

namespace {

// A listing may miss a change made in the same clock tick as the folder's last
// change, since both leave the same time stamp. Listings made within this
// margin of that change are not trusted; it covers coarse kernel clocks and
// file systems that keep whole or even seconds (FAT keeps two).
constexpr qint64 kRacyMarginNs = 3'000'000'000;

// Longest file name most file systems accept, in bytes of the encoded name.
constexpr qsizetype kMaxNameBytes = 255;

bool exists(const QString &path) {
    return !path.isEmpty() && !path.contains(QChar(0)) && QFileInfo::exists(path);
}

// The entry of the folder whose name equals the name but for letter case; the
// first in raw order when several do, so that the choice never depends on the
// order of the folder's listing.
std::optional<QString> entryIgnoringCase(const QString &folder, const QString &name) {
    const QString folded = name.toCaseFolded();
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::optional<QString> found;
    for (const QString &entry : entries) {
        if (entry.toCaseFolded() == folded && (!found || entry < *found))
            found = entry;
    }
    return found;
}

QStringList sortedEntries(const QString &resolvedFolder, QDir::Filters kind) {
    // Without QDir::Hidden dot entries stay out; without QDir::System so do
    // broken links, devices, pipes and sockets.
    QStringList names = QDir(resolvedFolder).entryList(kind | QDir::NoDotAndDotDot);
    sortNaturally(names);
    return names;
}

// A name for the directory query's folder part: "" is the current folder,
// the separator alone the root, and a bare drive ("C:") its root.
QString queryFolderOf(const QString &pathPattern, qsizetype separatorAt) {
    if (separatorAt < 0)
        return QStringLiteral(".");
    if (separatorAt == 0)
        return QString(kPathSeparator);
    QString folder = pathPattern.left(separatorAt);
    if (folder.size() == 2 && folder.at(1) == u':' && folder.at(0).isLetter())
        folder += kPathSeparator;
    return folder;
}

bool canBeFileName(const QString &name) {
    return !name.isEmpty() && !name.contains(QChar(0)) && !name.contains(u'/') &&
           !name.contains(kPathSeparator) && QFile::encodeName(name).size() <= kMaxNameBytes;
}

bool hasWildcard(const QString &pattern) {
    return pattern.contains(u'*') || pattern.contains(u'?');
}

// Both arguments already case-folded. Greedy matching with one back-track
// point for the last '*': linear in practice, never exponential.
bool matchesFolded(QStringView name, QStringView pattern) {
    qsizetype n = 0, p = 0;
    qsizetype starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

std::optional<QString> resolvePath(const QString &path) {
    if (path.isEmpty() || path.contains(QChar(0)))
        return std::nullopt;
    if (exists(path))
        return path;

    // Walk the components, keeping the caller's separators (doubled ones too)
    // and replacing only a component that is missing by its stored name.
    const QStringList parts = path.split(kPathSeparator);
    QString resolved;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            resolved += kPathSeparator;
        const QString &part = parts.at(i);
        if (part.isEmpty() || part == u'.' || part == u"..") {
            resolved += part;
            continue;
        }
        if (!exists(resolved + part)) {
            const std::optional<QString> stored = entryIgnoringCase(resolved, part);
            if (!stored)
                return std::nullopt;
            resolved += *stored;
        } else {
            resolved += part;
        }
    }
    return resolved;
}

std::optional<QByteArray> readWholeFile(const QString &path) {
    const std::optional<QString> resolved = resolvePath(path);
    if (!resolved || !QFileInfo(*resolved).isFile())
        return std::nullopt;
    QFile file(*resolved);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QStringList> subFolderPaths(const QString &folder) {
    const std::optional<QString> resolved = resolvePath(folder);
    if (!resolved || !QFileInfo(*resolved).isDir())
        return std::nullopt;
    QStringList paths = sortedEntries(*resolved, QDir::Dirs);
    for (QString &name : paths)
        name = folder + kPathSeparator + name;
    return paths;
}

QStringList ordinaryFileNames(const QString &folder) {
    const std::optional<QString> resolved = resolvePath(folder);
    if (!resolved || !QFileInfo(*resolved).isDir())
        return {};
    return sortedEntries(*resolved, QDir::Files);
}

void sortNaturally(QStringList &names) {
    QCollator collator{QLocale(QLocale::Spanish, QLocale::Spain)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sort keys once per name: a media folder holds 100,000 files.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(names.size()));
    for (const QString &name : std::as_const(names))
        keys.push_back(collator.sortKey(name));
    std::vector<qsizetype> order(size_t(names.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int byCollation = keys[size_t(a)].compare(keys[size_t(b)]);
        if (byCollation != 0)
            return byCollation < 0;
        return names.at(a) < names.at(b);
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const qsizetype index : order)
        sorted.append(names.at(index));
    names = std::move(sorted);
}

bool matchesWildcard(const QString &name, const QString &pattern) {
    return matchesFolded(name.toCaseFolded(), pattern.toCaseFolded());
}

QString DirectoryQuery::firstMatchingFile(const QString &pathPattern) {
    const qsizetype separatorAt = pathPattern.lastIndexOf(kPathSeparator);
    const QString name = pathPattern.mid(separatorAt + 1);
    if (!canBeFileName(name) || pathPattern.contains(QChar(0)))
        return {};
    const Listing *listing = listingOf(queryFolderOf(pathPattern, separatorAt));
    if (!listing)
        return {};

    const QString folded = name.toCaseFolded();
    if (!hasWildcard(name)) {
        const auto found = listing->byFolded.constFind(folded);
        return found == listing->byFolded.cend() ? QString() : listing->storedNames.at(*found);
    }
    for (qsizetype i = 0; i < listing->foldedNames.size(); ++i) {
        if (matchesFolded(listing->foldedNames.at(i), folded))
            return listing->storedNames.at(i);
    }
    return {};
}

const DirectoryQuery::Listing *DirectoryQuery::listingOf(const QString &folder) {
    // One stat of the folder as given; only a folder whose name differs in
    // letter case from the stored one needs resolving first.
    QString onDisk = folder;
    std::optional<FolderStamp> stamp = folderStamp(onDisk);
    if (!stamp) {
        const std::optional<QString> resolved = resolvePath(folder);
        if (!resolved)
            return nullptr;
        onDisk = *resolved;
        stamp = folderStamp(onDisk);
        if (!stamp)
            return nullptr;
    }

    const auto cached = m_listings.constFind(folder);
    if (cached != m_listings.cend() && !cached->racy && cached->stamp == *stamp)
        return &*cached;

    Listing listing;
    listing.stamp = *stamp;
    listing.racy = fileClockNowNs() - stamp->modifiedNs < kRacyMarginNs;
    listing.storedNames = sortedEntries(onDisk, QDir::Files);
    listing.foldedNames.reserve(listing.storedNames.size());
    listing.byFolded.reserve(listing.storedNames.size());
    for (qsizetype i = 0; i < listing.storedNames.size(); ++i) {
        listing.foldedNames.append(listing.storedNames.at(i).toCaseFolded());
        if (!listing.byFolded.contains(listing.foldedNames.at(i)))
            listing.byFolded.insert(listing.foldedNames.at(i), i); // the first in sorted order
    }
    return &*m_listings.insert(folder, std::move(listing));
}

} // namespace pluvarin
