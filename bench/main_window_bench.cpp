// Opening a note from the file list of the main window, until it has painted.
#include "bench_support.h"
#include "idle_services.h"
#include "main_window/form1.h"
#include "platform/services.h"
#include "shared/module1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <benchmark/benchmark.h>

namespace pluvarin {
namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;

struct OpenNoteLibrary {
    QString programFolder;
    QString topicFolder;
};

// A program folder with one subject and one topic holding the generated notes.
const OpenNoteLibrary &library() {
    // Built on first use and kept for the run, so every case opens files from the same topic
    // folder.
    static const OpenNoteLibrary made = [] {
        const QString program = bench::scratchFolder().filePath(QStringLiteral("abrir_nota"));
        const QString topic = program + QStringLiteral("/Resumenes/Biología/Tema 1");
        QDir().mkpath(topic);
        const auto write = [&topic](const QString &name, const QByteArray &bytes) {
            bench::writeFile(topic + u'/' + name, bytes);
        };
        write(QStringLiteral("nota10.txt"), bench::generatedNoteText(10 * kMegabyte).toUtf8());
        write(QStringLiteral("nota1.txt"), bench::generatedNoteText(kMegabyte).toUtf8());
        // The same 5 MB RTF note as the viewer's benchmark and its HTML baseline.
        write(QStringLiteral("nota5.rtf"), bench::formattedNoteRtf(26 * kMegabyte / 10));
        return OpenNoteLibrary{program, topic};
    }();
    return made;
}

void openNote(benchmark::State &state, const QString &fileName) {
    const OpenNoteLibrary &paths = library();
    // A fresh window per case. When start-up fails, the case ends before anything is timed.
    bench::StartedForm started(paths.programFolder);
    if (!started.started) {
        state.SkipWithError("the generated library did not load");
        return;
    }
    Form1 &form = started.form;
    form.show();
    // Drains the window's first paint so that it is not counted in the first iteration.
    bench::processPendingPaints();
    auto *file1 = form.findChild<QListWidget *>(QStringLiteral("File1"));
    for (auto _ : state) {
        // Every iteration clicks the same item and then waits until the resulting paints are
        // handled.
        bench::clickListItem(*file1, fileName);
        bench::processPendingPaints();
    }
    // Checked after the loop: if the click never opened the note, the timings measured something
    // else.
    if (form.state().NoteFileName != fileName)
        state.SkipWithError("the note was not opened");
    // Reported in MiB, since kMegabyte is 1024 × 1024.
    state.counters["file_MB"] =
        double(QFile(paths.topicFolder + u'/' + fileName).size()) / kMegabyte;
}

const bool registered = [] {
    // Three cases, each given its file name as the extra argument. Each runs three iterations
    // timed in real time, because the work happens in the GUI event loop.
    for (const auto &[name, file] :
         {std::pair{"OpenNote/Txt10MB", "nota10.txt"}, std::pair{"OpenNote/Txt1MB", "nota1.txt"},
          std::pair{"OpenNote/Rtf5MB", "nota5.rtf"}})
        benchmark::RegisterBenchmark(name, openNote, QString::fromLatin1(file))
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

} // namespace
} // namespace pluvarin
