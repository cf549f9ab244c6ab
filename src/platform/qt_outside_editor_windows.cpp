#include "platform/qt_services.h"

#include <QProcess>

namespace pluvarin {

void QtOutsideEditor::open(Kind kind, const QString &absolutePath) {
    // QProcess quotes the path as one argument; no shell sees it.
    const QString editor =
        kind == Kind::PlainText ? QStringLiteral("notepad.exe") : QStringLiteral("write.exe");
    QProcess::startDetached(editor,
                            absolutePath.isEmpty() ? QStringList() : QStringList{absolutePath});
}

} // namespace pluvarin
