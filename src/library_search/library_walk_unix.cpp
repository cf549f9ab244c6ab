#include "library_search/library_walk.h"
#include "shared/paths.h"

#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// The walk straight through POSIX folders: one stat per entry, relative to its
// open folder, so that the walk of a library that has not changed costs little
// more than the stats themselves.
namespace pluvarin {

namespace {

struct FolderCloser {
    void operator()(DIR *folder) const { ::closedir(folder); }
};
using Folder = std::unique_ptr<DIR, FolderCloser>;

// A symbolic link stays only when it leads into the library.
bool leadsIntoLibrary(const QByteArray &path, const QByteArray &canonicalRoot) {
    char *target = ::realpath(path.constData(), nullptr);
    if (target == nullptr)
        return false;
    const QByteArray resolved(target);
    std::free(target);
    return resolved.startsWith(canonicalRoot + '/');
}

// Calls visit(name, path, stat) for each visible entry of the folder whose kind
// is wanted (folders or ordinary files), following links that stay inside.
template<typename Visit>
void forEachEntry(const QByteArray &folderPath, bool folders, const QByteArray &canonicalRoot,
                  Visit visit) {
    const Folder folder(::opendir(folderPath.constData()));
    if (!folder)
        return;
    const int folderFd = ::dirfd(folder.get());
    while (const dirent *entry = ::readdir(folder.get())) {
        if (entry->d_name[0] == '.') // hidden, and "." and ".."
            continue;
        const QByteArray path = folderPath + '/' + entry->d_name;
        struct stat info {};
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISLNK(info.st_mode)) {
            if (!leadsIntoLibrary(path, canonicalRoot) || ::stat(path.constData(), &info) != 0)
                continue;
        }
        if (folders ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode))
            visit(QByteArrayView(entry->d_name), path, info);
    }
}

// The notes of one topic folder.
void walkTopic(LibraryWalk &walk, const QString &subject, const QString &topic,
               const QByteArray &topicPath, const QByteArray &canonicalRoot) {
    const QByteArray subjectKey = subject.toUtf8();
    const QByteArray topicKey = topic.toUtf8();
    forEachEntry(topicPath, false, canonicalRoot,
                 [&](QByteArrayView fileName, const QByteArray &filePath, const struct stat &info) {
                     const QString name = QFile::decodeName(fileName.toByteArray());
                     const NoteKind kind = noteKindOf(name);
                     if (kind == NoteKind::NotANote)
                         return;
                     if (info.st_size > noteSizeLimit(kind)) {
                         walk.tooLarge.append(subject + u'/' + topic + u'/' + name);
                         return;
                     }
                     const qint64 modified =
                         qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
                     walk.notes.push_back(NoteFile{subject, topic, name,
                                                   noteKey(subjectKey, topicKey, name.toUtf8()),
                                                   filePath, qint64(info.st_size), modified});
                 });
}

} // namespace

LibraryWalk walkLibrary(const QString &notesRoot) {
    LibraryWalk walk;
    const QString canonical = QFileInfo(notesRoot).canonicalFilePath();
    if (canonical.isEmpty())
        return walk;
    const QByteArray canonicalRoot = QFile::encodeName(canonical);
    const auto folders = [&](const QByteArray &path, auto visit) {
        forEachEntry(path, true, canonicalRoot,
                     [&](QByteArrayView name, const QByteArray &folderPath, const struct stat &) {
                         visit(QFile::decodeName(name.toByteArray()), folderPath);
                     });
    };
    folders(QFile::encodeName(notesRoot),
            [&](const QString &subject, const QByteArray &subjectPath) {
                folders(subjectPath, [&](const QString &topic, const QByteArray &topicPath) {
                    walkTopic(walk, subject, topic, topicPath, canonicalRoot);
                });
            });
    return walk;
}

} // namespace pluvarin
