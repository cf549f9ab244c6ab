#include "platform/folder_stamp.h"

#include <QDateTime>
#include <QFileInfo>

namespace pluvarin {

std::optional<FolderStamp> folderStamp(const QString &path) {
    if (path.isEmpty() || path.contains(QChar(0)))
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.isDir())
        return std::nullopt;
    // NTFS keeps 100 ns ticks, but Qt reports milliseconds; the racy-listing
    // margin of DirectoryQuery covers the difference.
    return FolderStamp{0, 0, info.lastModified().toMSecsSinceEpoch() * 1'000'000,
                       info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000, info.size()};
}

qint64 fileClockNowNs() {
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}

} // namespace pluvarin
