#include "library_search/library_walk.h"

#include "platform/file_system.h"
#include "shared/text_decoding.h"
#include "viewer/rtf/rtf_reader.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTextDocument>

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

QString noteKey(const QString &subject, const QString &topic, const QString &name) {
    return subject + QChar(0x1F) + topic + QChar(0x1F) + name;
}

qint64 noteSizeLimit(NoteKind kind) {
    return kind == NoteKind::Rtf ? kMaxRtfFileBytes : kMaxTextFileBytes;
}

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
                walk.notes.push_back(NoteFile{subject.fileName(), topic.fileName(), name,
                                              file.filePath(), file.size(),
                                              file.lastModified().toMSecsSinceEpoch()});
            });
        });
    });
    return walk;
}

std::optional<QString> noteTextOf(const QString &path, NoteKind kind) {
    if (kind == NoteKind::NotANote)
        return std::nullopt;
    const std::optional<QByteArray> bytes = readWholeFile(path, noteSizeLimit(kind));
    if (!bytes)
        return std::nullopt;
    if (kind == NoteKind::PlainText)
        return decodeText(*bytes);
    QTextDocument document;
    rtf::readInto(document, *bytes);
    return document.toPlainText();
}

} // namespace pluvarin
