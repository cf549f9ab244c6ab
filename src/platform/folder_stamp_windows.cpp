#include "platform/folder_stamp.h"

#include <QDateTime>
#include <QFileInfo>

namespace pluvarin {

// Qt's file information takes the path as text; it is kept as UTF-8.
FolderProbe::FolderProbe(const QString &path)
    : m_native(path.contains(QChar(0)) ? QByteArray() : path.toUtf8()) {}

std::optional<FolderStamp> FolderProbe::stamp() const {
    if (m_native.isEmpty())
        return std::nullopt;
    const QFileInfo info(QString::fromUtf8(m_native));
    if (!info.isDir())
        return std::nullopt;
    // NTFS keeps 100 ns ticks, but Qt reports milliseconds; the margin for
    // racy listings in DirectoryQuery covers the difference.
    return FolderStamp{0, 0, info.lastModified().toMSecsSinceEpoch() * 1'000'000,
                       info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000, info.size()};
}

qint64 fileClockNowNs() {
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}

} // namespace pluvarin
