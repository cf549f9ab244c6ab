/*
 * Fills FolderProbe and fileClockNowNs with POSIX calls; stat and clock_gettime both give
 * timespecs, turned into nanoseconds since the epoch the same way.
 */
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

// A path with a NUL cannot be stat'ed; it stays empty and names nothing.
FolderProbe::FolderProbe(const QString &path)
    : m_native(path.contains(QChar(0)) ? QByteArray() : QFile::encodeName(path)) {}

std::optional<FolderStamp> FolderProbe::stamp() const {
    if (m_native.isEmpty())
        return std::nullopt;
    struct stat info {};
    // stat follows symbolic links, so a link to a folder stamps the folder itself; a failed call
    // or a non-folder gives nothing.
    if (::stat(m_native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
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
