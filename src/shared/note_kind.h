#pragma once

#include <QString>

namespace pluvarin {

enum class NoteKind { NotANote, PlainText, Rtf };

// The last three characters of a file name (the whole name when shorter), upper-cased.
// No dot is looked for: "notatxt" ends in "TXT".
QString kindSuffixOf(const QString &fileName);

// "TXT" is a plain-text note, "RTF" an RTF note, anything else is not a note.
NoteKind noteKindOf(const QString &fileName);

} // namespace pluvarin
