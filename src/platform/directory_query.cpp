#include "platform/file_system.h"
#include "platform/folder_stamp.h"
#include "shared/paths.h"

#include <QFile>
#include <QHash>
#include <algorithm>

namespace pluvarin {

namespace {

// A listing may miss a change made in the same clock tick as the folder's last
// change, since both leave the same time stamp. Listings made within this
// margin of that change are not trusted; it covers coarse kernel clocks and
// file systems that keep whole or even seconds (FAT keeps two).
constexpr qint64 kRacyMarginNs = 3'000'000'000;

// Longest file name most file systems accept, in bytes of the encoded name.
constexpr qsizetype kMaxNameBytes = 255;

// Longer names need encoding to be measured: at most three bytes per UTF-16 unit.
bool isShortEnough(QStringView name) {
    return name.size() * 3 <= kMaxNameBytes ||
           QFile::encodeName(name.toString()).size() <= kMaxNameBytes;
}

// One-to-one case folding into a reused buffer, the same for stored names and
// patterns, so that a query allocates nothing to fold its name.
void foldCase(QStringView text, QString &folded) {
    folded.resize(text.size());
    char16_t *out = reinterpret_cast<char16_t *>(folded.data());
    const char16_t *in = text.utf16();
    if (std::all_of(in, in + text.size(), [](char16_t c) { return c < 0x80; })) {
        // Plain ASCII, the usual case: a loop the compiler can vectorise.
        std::transform(in, in + text.size(), out,
                       [](char16_t c) { return char16_t(c + (char16_t(c - u'A') < 26 ? 32 : 0)); });
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[i] = char16_t(c - u'A') < 26 ? char16_t(c + 32) : c;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   QChar::isLowSurrogate(in[i + 1])) {
            const char32_t folded32 = QChar::toCaseFolded(QChar::surrogateToUcs4(c, in[i + 1]));
            const bool staysAstral = QChar::requiresSurrogates(folded32);
            out[i] = staysAstral ? QChar::highSurrogate(folded32) : c;
            out[i + 1] = staysAstral ? QChar::lowSurrogate(folded32) : in[i + 1];
            ++i;
        } else {
            out[i] = QChar::toCaseFolded(c);
        }
    }
}

QString foldCase(QStringView text) {
    QString folded;
    foldCase(text, folded);
    return folded;
}

// The folder part of a pattern: nothing is the current folder, the separator
// alone the root, and a bare drive ("C:") that drive's root.
QString folderOf(QStringView folderPart) {
    if (folderPart.isEmpty())
        return QString(kPathSeparator);
    if (folderPart.size() == 2 && folderPart.at(1) == u':' && folderPart.at(0).isLetter())
        return folderPart.toString() + kPathSeparator;
    return folderPart.toString();
}

// Both arguments already case-folded. Greedy matching with one back-track
// point, the last '*': never exponential.
bool matchesFolded(QStringView name, QStringView pattern) {
    qsizetype n = 0, p = 0;
    qsizetype starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        // The pattern's '*' comes first: a '*' in the name is an ordinary character.
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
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

bool matchesWildcard(const QString &name, const QString &pattern) {
    return matchesFolded(foldCase(name), foldCase(pattern));
}

struct DirectoryQuery::Listing {
    QString folder;    // as the caller wrote it
    FolderProbe probe; // the folder as stored on disk
    FolderStamp stamp;
    // Listed so soon after the folder last changed that a later change could
    // leave the same time stamp: listed again at the next query.
    bool racy = true;
    QStringList storedNames;            // ordinary, non-hidden files, sorted naturally
    QStringList foldedNames;            // the same names, case-folded
    QHash<QString, qsizetype> byFolded; // case-folded name -> first index
};

DirectoryQuery::DirectoryQuery() = default;
DirectoryQuery::~DirectoryQuery() = default;
DirectoryQuery::DirectoryQuery(DirectoryQuery &&) noexcept = default;
DirectoryQuery &DirectoryQuery::operator=(DirectoryQuery &&) noexcept = default;

QString DirectoryQuery::firstMatchingFile(const QString &pathPattern) {
    // One backward pass finds the name, checks that it can name a file and
    // notes its wildcards: the query runs for every word the student clicks.
    const char16_t *const chars = QStringView(pathPattern).utf16();
    qsizetype separatorAt = pathPattern.size() - 1;
    bool unusable = false, wildcard = false;
    for (; separatorAt >= 0 && chars[separatorAt] != kPathSeparator; --separatorAt) {
        const char16_t c = chars[separatorAt];
        unusable |= (c == 0) | (c == u'/');
        wildcard |= (c == u'*') | (c == u'?');
    }
    if (unusable)
        return {}; // cannot stand in a file name
    const QStringView name = QStringView(pathPattern).mid(separatorAt + 1);
    if (name.isEmpty() || !isShortEnough(name))
        return {};
    // A folder part with a NUL names no folder: its probe finds nothing.
    const QStringView folder =
        separatorAt < 0 ? QStringView(u".") : QStringView(pathPattern).left(separatorAt);
    const Listing *listing = listingOf(folder);
    if (!listing)
        return {};

    foldCase(name, m_foldedName);
    if (!wildcard) {
        const auto found = listing->byFolded.constFind(m_foldedName);
        return found == listing->byFolded.cend() ? QString() : listing->storedNames.at(*found);
    }
    for (qsizetype i = 0; i < listing->foldedNames.size(); ++i) {
        if (matchesFolded(listing->foldedNames.at(i), m_foldedName))
            return listing->storedNames.at(i);
    }
    return {};
}

const DirectoryQuery::Listing *DirectoryQuery::listingOf(QStringView folder) {
    if (!m_last || QStringView(m_last->folder) != folder) {
        const auto known = m_listings.find(folder.toString());
        m_last = known == m_listings.end() ? nullptr : known->second.get();
    }
    // One stat per query while the folder stays as it was listed.
    if (m_last && !m_last->racy && m_last->probe.stamp() == m_last->stamp)
        return m_last;
    return relist(folder.toString());
}

const DirectoryQuery::Listing *DirectoryQuery::relist(const QString &folder) {
    m_last = nullptr;
    m_listings.erase(folder);
    const QString asked = folderOf(folder);
    std::optional<QString> onDisk = asked;
    FolderProbe probe(asked);
    std::optional<FolderStamp> stamp = probe.stamp();
    if (!stamp) {
        // A folder named in another letter case than it is stored.
        onDisk = resolvePath(asked);
        if (!onDisk)
            return nullptr;
        probe = FolderProbe(*onDisk);
        stamp = probe.stamp();
        if (!stamp)
            return nullptr;
    }

    auto listing = std::make_unique<Listing>();
    listing->folder = folder;
    listing->probe = probe;
    listing->stamp = *stamp;
    // A time stamp far in the future is not racy: the next change stamps the present.
    listing->racy = qAbs(fileClockNowNs() - stamp->modifiedNs) < kRacyMarginNs;
    listing->storedNames = ordinaryFileNames(*onDisk);
    listing->foldedNames.reserve(listing->storedNames.size());
    listing->byFolded.reserve(listing->storedNames.size());
    for (const QString &stored : std::as_const(listing->storedNames)) {
        const QString &folded = listing->foldedNames.emplaceBack(foldCase(stored));
        // Among names equal but for letter case, the first in sorted order wins.
        if (!listing->byFolded.contains(folded))
            listing->byFolded.insert(folded, listing->foldedNames.size() - 1);
    }
    m_last = listing.get();
    m_listings.emplace(folder, std::move(listing));
    return m_last;
}

} // namespace pluvarin
