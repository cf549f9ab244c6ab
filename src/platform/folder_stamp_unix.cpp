#include "platform/folder_stamp.h"

#include <QFile>
#include <sys/stat.h>
#include <time.h>

namespace pluvarin {

namespace {

qint64 toNs(const timespec &time) {
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

std::optional<FolderStamp> folderStamp(const QString &path) {
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || encoded.contains('\0'))
        return std::nullopt;
    struct stat info {};
    if (::stat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderStamp{quint64(info.st_dev), quint64(info.st_ino), toNs(info.st_mtim),
                       toNs(info.st_ctim), qint64(info.st_size)};
}

qint64 fileClockNowNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return toNs(now);
}

} // namespace pluvarin
