/*
 * Builds the key that names a note, picks the size bound for each note kind, and turns a note file
 * into plain text. Plain text is decoded directly, while RTF is read into a QTextDocument and
 * taken back out as plain text.
 */
#include "library_search/library_walk.h"

#include "platform/file_system.h"
#include "shared/text_decoding.h"
#include "viewer/rtf/rtf_reader.h"

#include <QTextDocument>

namespace pluvarin {

QByteArray noteKey(QByteArrayView subject, QByteArrayView topic, QByteArrayView name) {
    QByteArray key;
    key.reserve(subject.size() + topic.size() + name.size() + 2);
    // The separator keeps ("ab", "c") distinct from ("a", "bc"), as long as no name holds that
    // byte.
    key.append(subject).append('\x1f').append(topic).append('\x1f').append(name);
    return key;
}

qint64 noteSizeLimit(NoteKind kind) {
    return kind == NoteKind::Rtf ? kMaxRtfFileBytes : kMaxTextFileBytes;
}

std::optional<QString> noteTextOf(const QString &path, NoteKind kind) {
    if (kind == NoteKind::NotANote)
        return std::nullopt;
    // The bound for the kind is passed to readWholeFile, so an oversized file yields nothing.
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
