/*
 * Opens a note on Windows in notepad.exe for plain text or write.exe otherwise, started detached,
 * and answers the file type by kind when that program cannot be started.
 */
#include "platform/qt_services.h"

#include <QProcess>

namespace pluvarin {

std::optional<OutsideEditor::NoProgram> QtOutsideEditor::open(Kind kind,
                                                              const QString &absolutePath) {
    // QProcess quotes the path as one argument; no shell sees it.
    const QString editor =
        kind == Kind::PlainText ? QStringLiteral("notepad.exe") : QStringLiteral("write.exe");
    // An empty path passes no argument at all, so the editor starts without a document.
    if (QProcess::startDetached(editor,
                                absolutePath.isEmpty() ? QStringList() : QStringList{absolutePath}))
        return std::nullopt;
    return NoProgram{kind == Kind::PlainText ? QStringLiteral("texto sin formato (TXT)")
                                             : QStringLiteral("texto enriquecido (RTF)")};
}

} // namespace pluvarin
