#include "popups/media_files.h"

#include "platform/file_system.h"
#include "shared/paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

namespace pluvarin {

QString mediaFolderOf(const QString &programFolder, QLatin1String folder) {
    return joinPath({programFolder, folder});
}

MediaPaths mediaPathsFor(const QString &programFolder, const QString &word) {
    const auto path = [&](QLatin1String folder, QLatin1String extension) {
        return joinPath({mediaFolderOf(programFolder, folder), word + extension});
    };
    return {path(kEncyclopediaFolder, kEncyclopediaExtension), path(kPicturesFolder, kGifExtension),
            path(kPicturesFolder, kJpgExtension), path(kSoundsFolder, kSoundExtension)};
}

bool canNameMediaFile(QStringView word) {
    for (const QChar c : word) {
        if (c == u'/' || c == u'\\' || c == u'*' || c == u'?' || c.isNull())
            return false;
    }
    return !word.contains(u"..");
}

bool isFileInMediaFolder(const QString &path, const QString &mediaFolder) {
    const qsizetype prefix = mediaFolder.size() + 1;
    if (path.size() <= prefix || !path.startsWith(mediaFolder) ||
        path.at(mediaFolder.size()) != kPathSeparator)
        return false;
    const QStringView name = QStringView(path).mid(prefix);
    const bool oneComponent = std::none_of(
        name.begin(), name.end(), [](QChar c) { return c == u'/' || c == u'\\' || c.isNull(); });
    return oneComponent && name != u"." && name != u"..";
}

std::optional<MediaFileStamp> mediaFileStamp(const QString &path, const QString &mediaFolder) {
    if (!isFileInMediaFolder(path, mediaFolder))
        return std::nullopt;
    const std::optional<QString> stored = resolvePath(path);
    if (!stored)
        return std::nullopt;
    const QFileInfo info(*stored);
    if (!info.isFile())
        return std::nullopt;
    return MediaFileStamp{*stored, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

std::optional<QByteArray> readMediaFile(const QString &path, const QString &mediaFolder,
                                        qint64 maxBytes) {
    if (!isFileInMediaFolder(path, mediaFolder))
        return std::nullopt;
    const std::optional<QString> stored = resolvePath(path);
    if (!stored)
        return std::nullopt;
    return readWholeFile(*stored, maxBytes);
}

} // namespace pluvarin
