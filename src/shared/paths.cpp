/*
 * Builds the program's paths by plain string joins with the platform separator, and trims the
 * program folder to one spelling.
 */
#include "shared/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace pluvarin {

QString joinPath(std::initializer_list<QString> parts) {
    QString joined;
    bool first = true;
    for (const QString &part : parts) {
        if (!first)
            joined += kPathSeparator;
        joined += part;
        first = false;
    }
    return joined;
}

QString programFolderOf(const QString &applicationDirPath) {
    QString folder = QDir::toNativeSeparators(applicationDirPath);
    // Only the root keeps its trailing separator ("/" or "C:\").
    while (folder.size() > 1 && folder.endsWith(kPathSeparator) &&
           !(folder.size() == 3 && folder.at(1) == u':'))
        folder.chop(1);
    return folder;
}

QString runningProgramFolder() {
    return programFolderOf(QCoreApplication::applicationDirPath());
}

QString notesRootOf(const QString &programFolder) {
    return joinPath({programFolder, QStringLiteral("Resumenes")});
}

} // namespace pluvarin
