#include "bench_support.h"
#include "platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pluvarin::bench {
namespace {

constexpr int kMediaFiles = 100'000;

// A stored name with letters in mixed case, e.g. "pAlaBRa01234.WaV".
QString mixedCaseName(int index, QRandomGenerator &random) {
    QString name = QStringLiteral("palabra%1.wav").arg(index, 5, 10, QLatin1Char('0'));
    for (QChar &c : name) {
        if (c.isLetter() && random.bounded(2) == 1)
            c = c.toUpper();
    }
    return name;
}

struct MediaFolder {
    QString folder;
    QString hitStored;
};

// 100,000 sound files, made once per run. The folder's time stamp is set an
// hour back, as for a media folder installed a while ago.
const MediaFolder &mediaFolder() {
    static const MediaFolder media = [] {
        MediaFolder made;
        made.folder = scratchFolder().path() + QStringLiteral("/sonidospalabras");
        QDir().mkpath(made.folder);
        QRandomGenerator random(42);
        for (int i = 0; i < kMediaFiles; ++i) {
            const QString name = mixedCaseName(i, random);
            const int fd = ::open(QFile::encodeName(made.folder + u'/' + name).constData(),
                                  O_CREAT | O_WRONLY, 0644);
            if (fd >= 0)
                ::close(fd);
            if (i == kMediaFiles / 2)
                made.hitStored = name;
        }
        struct timespec times[2];
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= 3600;
        times[1] = times[0];
        ::utimensat(AT_FDCWD, QFile::encodeName(made.folder).constData(), times, 0);
        // Write the new entries out now, so that no write-back competes with the measurements.
        const int folderFd = ::open(QFile::encodeName(made.folder).constData(), O_RDONLY);
        if (folderFd >= 0) {
            ::syncfs(folderFd);
            ::close(folderFd);
        }
        return made;
    }();
    return media;
}

QString swappedCase(const QString &name) {
    QString swapped = name;
    for (QChar &c : swapped)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return swapped;
}

// The word picker's presence test: one query for a word with a sound and one without.
void directoryQuery100k(benchmark::State &state) {
    const MediaFolder &media = mediaFolder();
    const QString hit = media.folder + u'/' + swappedCase(media.hitStored);
    const QString miss = media.folder + QStringLiteral("/NoEstaEnLaCarpeta.WAV");
    DirectoryQuery query;
    if (query.firstMatchingFile(hit) != media.hitStored) // fills the cache
        state.SkipWithError("the hit was not found");
    for (auto _ : state) {
        benchmark::DoNotOptimize(query.firstMatchingFile(hit));
        benchmark::DoNotOptimize(query.firstMatchingFile(miss));
    }
}
BENCHMARK(directoryQuery100k)->Name("DirectoryQuery/100k");

// The least any lookup costs: one stat of each exact path.
void stat100k(benchmark::State &state) {
    const MediaFolder &media = mediaFolder();
    const QByteArray hit = QFile::encodeName(media.folder + u'/' + media.hitStored);
    const QByteArray miss =
        QFile::encodeName(media.folder + QStringLiteral("/NoEstaEnLaCarpeta.WAV"));
    struct stat info {};
    for (auto _ : state) {
        benchmark::DoNotOptimize(::stat(hit.constData(), &info));
        benchmark::DoNotOptimize(::stat(miss.constData(), &info));
    }
}
BENCHMARK(stat100k)->Name("Baseline/Stat/100k");

// The first query in a folder lists, sorts and folds its names: shown for reference.
void firstListing100k(benchmark::State &state) {
    const MediaFolder &media = mediaFolder();
    const QString hit = media.folder + u'/' + swappedCase(media.hitStored);
    for (auto _ : state) {
        DirectoryQuery query;
        benchmark::DoNotOptimize(query.firstMatchingFile(hit));
    }
}
BENCHMARK(firstListing100k)
    ->Name("DirectoryQuery/100k/FirstListing")
    ->Unit(benchmark::kMillisecond);

// A pattern with a wildcard scans the cached listing: shown for reference.
void wildcardQuery100k(benchmark::State &state) {
    const MediaFolder &media = mediaFolder();
    const QString pattern = media.folder + QStringLiteral("/PALABRA9999?.*");
    DirectoryQuery query;
    query.firstMatchingFile(pattern);
    for (auto _ : state)
        benchmark::DoNotOptimize(query.firstMatchingFile(pattern));
}
BENCHMARK(wildcardQuery100k)->Name("DirectoryQuery/100k/Wildcard")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pluvarin::bench
