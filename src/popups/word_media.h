#pragma once

#include "popups/media_files.h"

#include <QString>
#include <future>
#include <memory>
#include <optional>

namespace pluvarin {

class DirectoryQuery;

// The three media folders a look-up reads, each decided on its own.
struct MediaFolders {
    QString encyclopedia;
    QString pictures;
    QString sounds;
    friend bool operator==(const MediaFolders &, const MediaFolders &) = default;
};

// The folders inside one folder (a library or the program's own).
MediaFolders mediaFoldersIn(const QString &folder);

// Each media folder of the library when the library has it (letter case
// ignored), otherwise the program's folder of that name. A folder the library
// has is used alone: the two are never mixed.
MediaFolders mediaFoldersFor(const QString &libraryFolder, const QString &programFolder);

// The candidate files of a word: the folder, the word and the extension.
MediaPaths mediaPathsIn(const MediaFolders &folders, const QString &word);

// What the look-up found for one word. The candidate paths are the look-up
// values; the found files are named as stored on disk, empty when missing.
struct WordMedia {
    QString word;
    MediaPaths candidates;
    QString entry;
    // The GIF when there is one, else the JPEG.
    QString picture;
    bool pictureIsJpg = false;
    QString sound;

    bool hasEntry() const { return !entry.isEmpty(); }
    bool hasPicture() const { return !picture.isEmpty(); }
    bool hasSound() const { return !sound.isEmpty(); }
    bool isEmpty() const { return !hasEntry() && !hasPicture() && !hasSound(); }
};

// Decides which media a word has. Each folder's names are indexed once,
// case-folded, on a worker thread started by the constructor; a look-up waits
// for that index only when it comes before the index is ready, and a folder
// that changes is indexed again at the next look-up.
class MediaFinder final {
public:
    explicit MediaFinder(MediaFolders folders);
    ~MediaFinder();
    Q_DISABLE_COPY_MOVE(MediaFinder)

    const MediaFolders &folders() const { return m_folders; }

    // Present: an ordinary file whose stored name is the word and the
    // extension, letter case ignored. A word that could leave its folder or
    // that holds a wildcard has nothing.
    WordMedia find(const QString &word);

    // A file named by a path in one of the media folders, as stored on disk
    // (letter case ignored); nothing when it is missing or lies elsewhere.
    std::optional<QString> storedPath(const QString &path);

private:
    DirectoryQuery &query();
    // The stored name of folder/name when it equals name but for letter case.
    QString storedFile(const QString &folder, const QString &name);

    const MediaFolders m_folders;
    std::future<std::unique_ptr<DirectoryQuery>> m_indexing;
    std::unique_ptr<DirectoryQuery> m_query;
};

} // namespace pluvarin
