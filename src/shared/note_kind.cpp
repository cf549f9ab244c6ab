/*
 * Classifies a file by the last three characters of its name, with any letter case: report.Rtf is
 * an RTF note, and ab is not a note.
 */
#include "shared/note_kind.h"

namespace pluvarin {

QString kindSuffixOf(const QString &fileName) {
    return fileName.right(3).toUpper();
}

NoteKind noteKindOf(const QString &fileName) {
    const QString suffix = kindSuffixOf(fileName);
    if (suffix == u"TXT")
        return NoteKind::PlainText;
    if (suffix == u"RTF")
        return NoteKind::Rtf;
    return NoteKind::NotANote;
}

} // namespace pluvarin
