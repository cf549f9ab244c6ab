#include "platform/file_system.h"
#include "platform/qt_services.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace pluvarin {

void QtOutsideEditor::open(Kind /*kind: the desktop chooses by file type*/,
                           const QString &absolutePath) {
    // Without a note there is nothing for the desktop to open.
    if (absolutePath.isEmpty())
        return;
    // Notes are named ignoring letter case; the desktop's opener is not.
    const std::optional<QString> resolved = resolvePath(absolutePath);
    if (!resolved)
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(*resolved).absoluteFilePath()));
}

} // namespace pluvarin
