#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace pluvarin {

// What one stat of a folder tells about its entries: adding, removing or
// renaming an entry changes the modification time, and replacing the folder
// changes its identity.
struct FolderStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modifiedNs = 0; // nanoseconds since the epoch, as precise as the file system keeps it
    qint64 changedNs = 0;
    qint64 size = 0;

    friend bool operator==(const FolderStamp &, const FolderStamp &) = default;
};

// The stamp of an existing folder (symbolic links followed); nothing when the
// path is missing or is not a folder.
std::optional<FolderStamp> folderStamp(const QString &path);

// The current time in the clock that stamps files, in nanoseconds since the epoch.
qint64 fileClockNowNs();

} // namespace pluvarin
