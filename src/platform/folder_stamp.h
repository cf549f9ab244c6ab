#pragma once

#include <QByteArray>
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

// A folder path kept in the form the platform's stat call takes, so that
// stamping it again and again costs no conversion.
class FolderProbe final {
public:
    FolderProbe() = default;
    explicit FolderProbe(const QString &path);

    // The stamp of the folder (symbolic links followed); nothing when the
    // path is missing or is not a folder.
    std::optional<FolderStamp> stamp() const;

private:
    QByteArray m_native;
};

// The current time in the clock that stamps files, in nanoseconds since the epoch.
qint64 fileClockNowNs();

} // namespace pluvarin
