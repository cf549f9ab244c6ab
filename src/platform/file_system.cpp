#include "platform/file_system.h"

#include "shared/error_line.h"
#include "shared/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pluvarin {

namespace {

bool exists(const QString &path) {
    return !path.isEmpty() && !path.contains(QChar(0)) && QFileInfo::exists(path);
}

// The entry of the folder whose name equals the name but for letter case; the
// first in raw order when several do, so that the choice never depends on the
// order of the folder's listing.
std::optional<QString> entryIgnoringCase(const QString &folder, const QString &name) {
    const QString folded = name.toCaseFolded();
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    std::optional<QString> found;
    for (const QString &entry : entries) {
        if (entry.toCaseFolded() == folded && (!found || entry < *found))
            found = entry;
    }
    return found;
}

QStringList sortedEntries(const QString &resolvedFolder, QDir::Filters kind) {
    // Without QDir::Hidden dot entries stay out; without QDir::System so do
    // broken links, devices, pipes and sockets.
    QStringList names = QDir(resolvedFolder).entryList(kind | QDir::NoDotAndDotDot, QDir::NoSort);
    sortNaturally(names);
    return names;
}

} // namespace

std::optional<QString> resolvePath(const QString &path) {
    if (path.isEmpty() || path.contains(QChar(0)))
        return std::nullopt;
    if (exists(path))
        return path;

    // Walk the components, keeping the caller's separators (doubled ones too)
    // and replacing only a component that is missing by its stored name.
    const QStringList parts = path.split(kPathSeparator);
    QString resolved;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            resolved += kPathSeparator;
        const QString &part = parts.at(i);
        if (part.isEmpty() || part == u'.' || part == u"..") {
            resolved += part;
            continue;
        }
        if (!exists(resolved + part)) {
            const std::optional<QString> stored = entryIgnoringCase(resolved, part);
            if (!stored)
                return std::nullopt;
            resolved += *stored;
        } else {
            resolved += part;
        }
    }
    return resolved;
}

std::optional<QByteArray> readWholeFile(const QString &path, qint64 maxBytes) {
    const std::optional<QString> resolved = resolvePath(path);
    if (!resolved || !QFileInfo(*resolved).isFile())
        return std::nullopt;
    QFile file(*resolved);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    QByteArray bytes;
    if (size <= maxBytes) {
        bytes = file.read(size + 1);
        // Grown since its size was taken (or a file that tells no size): read on,
        // up to a byte past the bound.
        if (bytes.size() > size && bytes.size() <= maxBytes)
            bytes += file.read(maxBytes + 1 - bytes.size());
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
    }
    if (size > maxBytes || bytes.size() > maxBytes) {
        constexpr qint64 mebibyte = 1024 * 1024;
        const QString bound = maxBytes % mebibyte == 0 && maxBytes > 0
                                  ? QStringLiteral("%1 MiB").arg(maxBytes / mebibyte)
                                  : QStringLiteral("%1 bytes").arg(maxBytes);
        writeErrorLine(QStringLiteral("No se lee %1: pasa de %2").arg(*resolved, bound));
        return std::nullopt;
    }
    return bytes;
}

std::optional<QStringList> subFolderPaths(const QString &folder) {
    const std::optional<QString> resolved = resolvePath(folder);
    if (!resolved || !QFileInfo(*resolved).isDir())
        return std::nullopt;
    QStringList paths = sortedEntries(*resolved, QDir::Dirs);
    for (QString &name : paths)
        name = joinPath({folder, name});
    return paths;
}

QStringList ordinaryFileNames(const QString &folder) {
    const std::optional<QString> resolved = resolvePath(folder);
    if (!resolved || !QFileInfo(*resolved).isDir())
        return {};
    return sortedEntries(*resolved, QDir::Files);
}

} // namespace pluvarin
