#pragma once

#include "shared/note_kind.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace pluvarin {

// A note of the library as the walk finds it.
struct NoteFile {
    QString subject;
    QString topic;
    QString name;
    QByteArray key;  // noteKey of the three above
    QByteArray path; // as the file system takes it (QFile::encodeName)
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since the epoch
};

// Every note of the library, in no particular order, and the notes passed over
// for being larger than a note may be.
struct LibraryWalk {
    std::vector<NoteFile> notes;
    QStringList tooLarge; // subject/topic/name of each
};

// The key that names a note inside the library, the same for the walk and the
// index: subject, topic and name in UTF-8, separated by a unit separator.
QByteArray noteKey(QByteArrayView subject, QByteArrayView topic, QByteArrayView name);

// The largest note the index reads, by kind: the same bounds as the viewer's.
qint64 noteSizeLimit(NoteKind kind);

// Walks the library as the choosers see it: subject folders, topic folders inside
// them, and the notes of each topic (names ending in TXT or RTF, any case). Hidden
// files and folders are passed over, and so is a symbolic link that leads out of
// the library. One stat per note: nothing is read.
LibraryWalk walkLibrary(const QString &notesRoot);

// The plain text of a note: a plain-text note decoded as the viewer decodes it, an
// RTF note through our RTF reader. Nothing when the file cannot be read or is
// larger than its kind allows.
std::optional<QString> noteTextOf(const QString &path, NoteKind kind);

} // namespace pluvarin
