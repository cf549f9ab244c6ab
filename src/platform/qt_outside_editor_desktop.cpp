#include "platform/file_system.h"
#include "platform/qt_services.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace pluvarin {

namespace {

// How long the desktop may take to name the program for a type.
constexpr int kQueryMilliseconds = 5000;
// A desktop file name is short; more output than this is not one.
constexpr qint64 kMaxQueryOutput = 4096;

// The desktop file of the program registered for the MIME type, or empty when
// none is (or the query cannot run or does not answer in time).
QString registeredProgram(const QString &xdgMime, const QString &mimeType) {
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(kQueryMilliseconds)) {
        query.kill();
        query.waitForFinished(kQueryMilliseconds);
        return QString();
    }
    return QString::fromUtf8(query.read(kMaxQueryOutput)).trimmed();
}

} // namespace

std::optional<OutsideEditor::NoProgram> QtOutsideEditor::open(Kind /*the desktop chooses by type*/,
                                                              const QString &absolutePath) {
    // Without a note there is nothing for the desktop to open.
    if (absolutePath.isEmpty())
        return std::nullopt;
    // Notes are named ignoring letter case; the desktop's opener is not.
    const std::optional<QString> resolved = resolvePath(absolutePath);
    if (!resolved)
        return std::nullopt;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(*resolved);
    const NoProgram noProgram{QStringLiteral("%1 (%2)").arg(type.comment(), type.name())};
    // Without the desktop's launcher, or with no program registered for the
    // type, the launcher would start nothing or an unrelated program.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return noProgram;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdgMime.isEmpty() && registeredProgram(xdgMime, type.name()).isEmpty())
        return noProgram;
    // The launcher is started directly, the path as its one argument, never
    // through a shell; it runs on its own and is not waited for.
    if (!QProcess::startDetached(xdgOpen, {QFileInfo(*resolved).absoluteFilePath()}))
        return noProgram;
    return std::nullopt;
}

} // namespace pluvarin
