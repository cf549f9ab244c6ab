/*
 * Path helpers for the one-file-per-word media folders. They join a media folder's path, refuse
 * words that could escape a folder or act as a pattern, and check that a path names one direct
 * file of a folder. They also stamp a file with its size and modification time, so the pop-ups can
 * tell whether it changed.
 */
#include "popups/media_files.h"

#include "platform/file_system.h"
#include "shared/paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

namespace pluvarin {

QString mediaFolderOf(const QString &folder, QLatin1String name) {
    return joinPath({folder, name});
}

bool canNameMediaFile(QStringView word) {
    for (const QChar c : word) {
        if (c == u'/' || c == u'\\' || c == u'*' || c == u'?' || c.isNull())
            return false;
    }
    return !word.contains(u"..");
}

bool isFileInMediaFolder(const QString &path, const QString &mediaFolder) {
    // The prefix counts the separator, so a match needs at least one character of name after it.
    const qsizetype prefix = mediaFolder.size() + 1;
    if (path.size() <= prefix || !path.startsWith(mediaFolder) ||
        path.at(mediaFolder.size()) != kPathSeparator)
        return false;
    const QStringView name = QStringView(path).mid(prefix);
    const bool oneComponent = std::none_of(
        name.begin(), name.end(), [](QChar c) { return c == u'/' || c == u'\\' || c.isNull(); });
    return oneComponent && name != u"." && name != u"..";
}

std::optional<MediaFileStamp> mediaFileStamp(const QString &storedPath) {
    const QFileInfo info(storedPath);
    if (!info.isFile())
        return std::nullopt;
    return MediaFileStamp{storedPath, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

} // namespace pluvarin
