#include "library_search/library_walk.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// The walk through Qt's file system classes, for systems without POSIX folders.
namespace pluvarin {

namespace {

// A folder or file that is a symbolic link stays only when it leads into the library.
bool staysInLibrary(const QFileInfo &info, const QString &canonicalRoot) {
    if (!info.isSymLink())
        return true;
    const QString target = info.canonicalFilePath();
    return !target.isEmpty() && target.startsWith(canonicalRoot + u'/');
}

// The visible entries of a folder of one kind (hidden ones are left out by Qt
// unless asked for), symbolic links that leave the library left out.
template<typename Visit>
void forEachEntry(const QString &folder, QDir::Filters kind, const QString &canonicalRoot,
                  Visit visit) {
    QDirIterator it(folder, kind | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (staysInLibrary(info, canonicalRoot))
            visit(info);
    }
}

} // namespace

LibraryWalk walkLibrary(const QString &notesRoot) {
    LibraryWalk walk;
    const QString canonicalRoot = QFileInfo(notesRoot).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return walk;
    forEachEntry(notesRoot, QDir::Dirs, canonicalRoot, [&](const QFileInfo &subject) {
        forEachEntry(subject.filePath(), QDir::Dirs, canonicalRoot, [&](const QFileInfo &topic) {
            forEachEntry(topic.filePath(), QDir::Files, canonicalRoot, [&](const QFileInfo &file) {
                const QString name = file.fileName();
                const NoteKind kind = noteKindOf(name);
                if (kind == NoteKind::NotANote)
                    return;
                if (file.size() > noteSizeLimit(kind)) {
                    walk.tooLarge.append(subject.fileName() + u'/' + topic.fileName() + u'/' +
                                         name);
                    return;
                }
                walk.notes.push_back(NoteFile{
                    subject.fileName(), topic.fileName(), name,
                    noteKey(subject.fileName().toUtf8(), topic.fileName().toUtf8(), name.toUtf8()),
                    QFile::encodeName(file.filePath()), file.size(),
                    file.lastModified().toMSecsSinceEpoch()});
            });
        });
    });
    return walk;
}

} // namespace pluvarin
