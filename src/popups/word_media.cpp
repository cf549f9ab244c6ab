/*
 * Decides where a word's encyclopedia entry, picture and sound are found and which of them exist.
 * Folders are chosen per kind: the library's own when it exists on disk, otherwise the program's.
 * Candidate paths are plain joins of folder, word and extension. MediaFinder starts a background
 * task in its constructor, takes the task's DirectoryQuery at the first look-up, and then accepts
 * a name only when the stored spelling equals it apart from letter case.
 */
#include "popups/word_media.h"

#include "platform/file_system.h"
#include "shared/paths.h"

#include <QFileInfo>

namespace pluvarin {

MediaFolders mediaFoldersIn(const QString &folder) {
    return {mediaFolderOf(folder, kEncyclopediaFolder), mediaFolderOf(folder, kPicturesFolder),
            mediaFolderOf(folder, kSoundsFolder)};
}

MediaFolders mediaFoldersFor(const QString &libraryFolder, const QString &programFolder) {
    // Example: a library that has pictures but no sounds reads pictures from the library and
    // sounds from the program folder.
    const auto pick = [&](QLatin1String name) {
        const QString own = mediaFolderOf(libraryFolder, name);
        const std::optional<QString> stored = resolvePath(own);
        // A stored path that is not a directory, such as a file with that name, falls back to the
        // program's folder.
        if (stored && QFileInfo(*stored).isDir())
            return own;
        return mediaFolderOf(programFolder, name);
    };
    return {pick(kEncyclopediaFolder), pick(kPicturesFolder), pick(kSoundsFolder)};
}

MediaPaths mediaPathsIn(const MediaFolders &folders, const QString &word) {
    return {joinPath({folders.encyclopedia, word + kEncyclopediaExtension}),
            joinPath({folders.pictures, word + kGifExtension}),
            joinPath({folders.pictures, word + kJpgExtension}),
            joinPath({folders.sounds, word + kSoundExtension})};
}

MediaFinder::MediaFinder(MediaFolders folders)
    : m_folders(std::move(folders)) {
    // Listing a folder of many thousand files takes a while: the worker does
    // it while the student reads, and hands its listings over at the first look-up.
    m_indexing = std::async(std::launch::async, [folders = m_folders] {
        auto query = std::make_unique<DirectoryQuery>();
        for (const QString &folder : {folders.encyclopedia, folders.pictures, folders.sounds})
            query->firstMatchingFile(joinPath({folder, QStringLiteral("x")}));
        return query;
    });
}

MediaFinder::~MediaFinder() {
    // An unclaimed task is waited for, so the worker never outlives the finder; once query() has
    // taken the result, the future is invalid and is skipped.
    if (m_indexing.valid())
        m_indexing.wait();
}

DirectoryQuery &MediaFinder::query() {
    // get() leaves the future invalid, so the result is taken only once; later calls reuse
    // m_query.
    if (m_indexing.valid())
        m_query = m_indexing.get();
    // When the task yielded null, a fresh query is made here, so the returned reference never
    // points to null.
    if (!m_query)
        m_query = std::make_unique<DirectoryQuery>();
    return *m_query;
}

QString MediaFinder::storedFile(const QString &folder, const QString &name) {
    // The directory query would read a wildcard as a pattern.
    if (name.contains(u'*') || name.contains(u'?'))
        return {};
    const QString stored = query().firstMatchingFile(joinPath({folder, name}));
    // Example: asking for casa.gif when CASA.GIF is stored returns CASA.GIF; a result spelled
    // differently beyond letter case gives an empty string.
    return !stored.isEmpty() && stored.toUpper() == name.toUpper() ? stored : QString();
}

WordMedia MediaFinder::find(const QString &word) {
    WordMedia media;
    media.word = word;
    // Candidates are filled even for a word that cannot name a file, so the look-up values always
    // carry the paths.
    media.candidates = mediaPathsIn(m_folders, word);
    if (!canNameMediaFile(word))
        return media;
    const auto found = [&](const QString &folder, QLatin1String extension) {
        const QString stored = storedFile(folder, word + extension);
        return stored.isEmpty() ? QString() : joinPath({folder, stored});
    };
    media.entry = found(m_folders.encyclopedia, kEncyclopediaExtension);
    media.picture = found(m_folders.pictures, kGifExtension);
    // A JPEG is looked for only when no GIF is found; with both stored, the GIF wins and
    // pictureIsJpg stays false.
    if (media.picture.isEmpty()) {
        media.picture = found(m_folders.pictures, kJpgExtension);
        media.pictureIsJpg = !media.picture.isEmpty();
    }
    media.sound = found(m_folders.sounds, kSoundExtension);
    return media;
}

std::optional<QString> MediaFinder::storedPath(const QString &path) {
    for (const QString &folder : {m_folders.encyclopedia, m_folders.pictures, m_folders.sounds}) {
        if (!isFileInMediaFolder(path, folder))
            continue;
        // Drops the folder and one separator: for folder /m/Pictures and path /m/Pictures/casa.gif
        // this leaves casa.gif.
        const QString name = path.mid(folder.size() + 1);
        const QString stored = storedFile(folder, name);
        // A path inside a media folder that is missing there ends the search; the other folders
        // are not tried.
        if (stored.isEmpty())
            return std::nullopt;
        // The folder as written may differ in letter case from the one on disk.
        return resolvePath(joinPath({folder, stored}));
    }
    return std::nullopt;
}

} // namespace pluvarin
