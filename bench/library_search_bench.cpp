// The search of the whole library on a generated library of 10,000 Spanish notes
// (bench/make_library.py, some 76 MB), each case beside the baseline it is
// measured against in the same run.
#include "bench_support.h"
#include "library_search/background_index.h"
#include "library_search/library_index.h"
#include "library_search/library_walk.h"
#include "library_search/search_fold.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/stat.h>

namespace pluvarin::bench {
namespace {

// The word the generator plants in one note in a hundred, and a prefix that
// starts words of more than a thousand notes.
const QString kPlantedWord = QStringLiteral("murcielago");
const QString kPrefix = QStringLiteral("fot");

// The generated library, made once per run (or the one named by
// PLUVARIN_BENCH_LIBRARY, a folder that holds Resumenes/).
const QString &notesRoot() {
    // The lambda runs once, on first use; a static local's initialiser runs exactly once even if
    // callers race.
    static const QString root = [] {
        QString folder = qEnvironmentVariable("PLUVARIN_BENCH_LIBRARY");
        if (folder.isEmpty()) {
            folder = scratchFolder().path() + QStringLiteral("/biblioteca10k");
            // The script runs synchronously, so the library exists before the path is returned.
            // The script path is a literal joined at compile time with the PLUVARIN_SOURCE_DIR
            // macro.
            QProcess::execute(
                QStringLiteral("python3"),
                {QStringLiteral(PLUVARIN_SOURCE_DIR "/bench/make_library.py"), folder});
        }
        // Both the generated library and one named by the variable are used from their Resumenes
        // subfolder.
        return folder + QStringLiteral("/Resumenes");
    }();
    return root;
}

const LibraryWalk &walked() {
    // A single walk shared by cases that only need the list of notes. The read-and-decode baseline
    // walks afresh inside its timed loop.
    static const LibraryWalk walk = walkLibrary(notesRoot());
    return walk;
}

// Every note's decoded text, held in memory.
const std::vector<QString> &texts() {
    // A note whose text cannot be read counts as empty, so positions still line up with
    // walked().notes.
    static const std::vector<QString> all = [] {
        std::vector<QString> made;
        for (const NoteFile &note : walked().notes)
            made.push_back(noteTextOf(QFile::decodeName(note.path), noteKindOf(note.name))
                               .value_or(QString()));
        return made;
    }();
    return all;
}

// Recomputed on every call by encoding each note as UTF-8. It is called only after the timed loop.
qint64 textBytes() {
    qint64 bytes = 0;
    for (const QString &text : texts())
        bytes += text.toUtf8().size();
    return bytes;
}

// A cache folder with the library's index up to date, made once per run.
const QString &indexedCache() {
    // A different cache from the one indexLibrary wipes, so the reindex and query cases always
    // find a finished index.
    static const QString cache = [] {
        const QString folder = scratchFolder().path() + QStringLiteral("/cache-al-dia");
        LibraryIndex(notesRoot(), folder).update();
        return folder;
    }();
    return cache;
}

// The floor for indexing: walk, read and decode every note, with no index work.
void baselineReadAndDecodeLibrary(benchmark::State &state) {
    for (auto _ : state) {
        qsizetype characters = 0;
        for (const NoteFile &note : walkLibrary(notesRoot()).notes)
            characters += noteTextOf(QFile::decodeName(note.path), noteKindOf(note.name))
                              .value_or(QString())
                              .size();
        // Keeps the compiler from discarding the loop, whose result is otherwise unused.
        benchmark::DoNotOptimize(characters);
    }
    state.counters["notes"] = double(walked().notes.size());
}

void indexLibrary(benchmark::State &state) {
    // Removed before each pass with the clock paused, so every pass indexes from empty.
    const QString folder = scratchFolder().path() + QStringLiteral("/cache-nueva");
    qint64 databaseBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
        LibraryIndex index(notesRoot(), folder);
        const IndexUpdate update = index.update();
        benchmark::DoNotOptimize(update.indexed);
        state.PauseTiming();
        // Counts the database file plus the file with -wal appended beside it. QFileInfo gives 0
        // for a file that does not exist.
        databaseBytes = QFileInfo(index.databasePath()).size() +
                        QFileInfo(index.databasePath() + QStringLiteral("-wal")).size();
        state.ResumeTiming();
    }
    state.counters["database_MB"] = double(databaseBytes) / 1e6;
    state.counters["text_MB"] = double(textBytes()) / 1e6;
    // The index size per byte of decoded UTF-8 text. For example, 30 MB of database over 60 MB of
    // text gives 0.5.
    state.counters["database_per_text"] = double(databaseBytes) / double(textBytes());
}

// The floor for an unchanged reindex: one stat per note path, outside any index.
void baselineStatLibrary(benchmark::State &state) {
    std::vector<QByteArray> paths;
    for (const NoteFile &note : walked().notes)
        paths.push_back(note.path);
    for (auto _ : state) {
        qint64 total = 0;
        for (const QByteArray &path : paths) {
            // A failed stat is ignored, so a missing file just drops out of the total.
            struct stat info {};
            if (::stat(path.constData(), &info) == 0)
                total += info.st_size;
        }
        benchmark::DoNotOptimize(total);
    }
}

void reindexUnchanged(benchmark::State &state) {
    LibraryIndex index(notesRoot(), indexedCache());
    for (auto _ : state) {
        const IndexUpdate update = index.update();
        // On an up-to-date cache no note should be reindexed. Any indexed note, or a failed
        // update, reports the case as an error.
        if (update.indexed != 0 || !update.ok)
            state.SkipWithError("the library changed");
        benchmark::DoNotOptimize(update.unchanged);
    }
}

void baselineScanLibraryInMemory(benchmark::State &state) {
    // The word is folded once, and each note is folded on every pass, as a scan without an index
    // must do.
    const QString word = foldForSearch(kPlantedWord);
    // Called before the loop so that the one-time read of all notes is not timed.
    texts();
    for (auto _ : state) {
        int found = 0;
        for (const QString &text : texts())
            found += foldForSearch(text).indexOf(word) >= 0 ? 1 : 0;
        benchmark::DoNotOptimize(found);
        state.counters["notes_found"] = found;
    }
}

// Opens the prepared index once. Each pass repeats the same query, with up to kMaxSearchResults
// results and the given snippet count.
void libraryQuery(benchmark::State &state, const QString &words, int snippets) {
    LibraryIndex index(notesRoot(), indexedCache());
    std::size_t found = 0;
    for (auto _ : state) {
        const SearchOutcome outcome = index.search(words, kMaxSearchResults, snippets);
        found = outcome.results.size();
        benchmark::DoNotOptimize(outcome.results.data());
    }
    state.counters["results"] = double(found);
    // Run once more after timing, with no snippets, to report how many notes the query reaches.
    state.counters["notes_matching"] =
        double(index.search(words, kMaxSearchResults, 0).results.size());
}

// The longest pause of the event loop while the whole library is indexed on the worker thread.
void indexingPauses(benchmark::State &state) {
    const QString folder = scratchFolder().path() + QStringLiteral("/cache-pausas");
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
        // A fresh index over an emptied cache on each pass.
        BackgroundIndex index(notesRoot(), folder);
        QElapsedTimer tick;
        tick.start();
        QTimer ticker;
        // The ticker fires every millisecond on this thread, so a long gap between ticks means the
        // event loop was busy. The largest gap seen over the whole indexing is kept.
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, double(tick.nsecsElapsed()) / 1e6);
            tick.restart();
        });
        // Ends the nested event loop once the index reports it is updated; exec() would not return
        // otherwise.
        QObject::connect(&index, &BackgroundIndex::updated, [] { QCoreApplication::exit(0); });
        ticker.start(1);
        index.startUpdate();
        QCoreApplication::exec();
        ticker.stop();
    }
    state.counters["longest_pause_ms"] = longest;
}

const bool registered = [] {
    // Slow cases run exactly two iterations and are timed in wall-clock time, since their work
    // includes other threads and the disk.
    const auto slow = [](benchmark::internal::Benchmark *case_) {
        case_->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    slow(benchmark::RegisterBenchmark("Baseline/ReadAndDecodeLibrary/10k",
                                      baselineReadAndDecodeLibrary));
    slow(benchmark::RegisterBenchmark("IndexLibrary/10k", indexLibrary));
    benchmark::RegisterBenchmark("Baseline/StatLibrary/10k", baselineStatLibrary)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReindexUnchanged/10k", reindexUnchanged)
        ->Unit(benchmark::kMillisecond);
    slow(benchmark::RegisterBenchmark("Baseline/ScanLibraryInMemory/10k",
                                      baselineScanLibraryInMemory));
    benchmark::RegisterBenchmark("LibraryQuery/word/10k", libraryQuery, kPlantedWord,
                                 kMaxSearchResults)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LibraryQuery/prefix/10k", libraryQuery, kPrefix, 50)
        ->Unit(benchmark::kMillisecond);
    // One iteration only, since each pass builds the whole index from empty.
    benchmark::RegisterBenchmark("IndexingPauses/10k", indexingPauses)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

} // namespace
} // namespace pluvarin::bench
