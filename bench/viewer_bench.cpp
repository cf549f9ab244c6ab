// Benchmarks of the rich-text viewer against bare QTextEdit baselines.
#include "bench_support.h"
#include "viewer/position_map.h"
#include "viewer/rich_text_viewer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <vector>

namespace pluvarin {
namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;
// Every GUI case uses this size, so the viewer and the QTextEdit baselines paint the same area.
constexpr QSize kViewerSize(1000, 700);

// Paints the text view once, as the user would see it after the operation.
void paintOnce(QTextEdit &edit) {
    // update() only schedules a repaint; the processPendingPaints call that follows handles it, so
    // the paint falls inside the timed iteration.
    edit.viewport()->update();
    bench::processPendingPaints();
}

// A viewer shown at the benchmark size, painted once before the clock starts.
struct ShownViewer {
    ShownViewer() {
        viewer.resize(kViewerSize);
        viewer.show();
        bench::processPendingPaints();
    }
    RichTextViewer viewer;
    // Initialised after viewer because it is declared after it, so the search runs on a
    // constructed viewer.
    QTextEdit *edit = viewer.findChild<QTextEdit *>();
};

// Loading a plain-text note the way the main window does it.
void loadPlainText(benchmark::State &state, qsizetype bytes) {
    const QString &text = bench::cachedNoteText(bytes);
    ShownViewer shown;
    RichTextViewer &viewer = shown.viewer;
    for (auto _ : state) {
        viewer.SetPlainText(text);
        // Selects all the text, sets its size and colour, then collapses the selection to the
        // start, all inside each timed iteration.
        viewer.SetSelectionStart(0);
        viewer.SetSelectionLength(qint32(viewer.PlainText().size()));
        viewer.SetSelectionFontSize(14);
        viewer.SetSelectionColor(Qt::black);
        viewer.SetSelectionStart(0);
        viewer.SetSelectionLength(0);
        paintOnce(*shown.edit);
    }
    // Reports throughput as bytes loaded per second across all iterations.
    state.SetBytesProcessed(state.iterations() * bytes);
}

void baselineSetPlainText(benchmark::State &state, qsizetype bytes) {
    const QString &text = bench::cachedNoteText(bytes);
    QTextEdit edit;
    edit.resize(kViewerSize);
    edit.show();
    bench::processPendingPaints();
    for (auto _ : state) {
        edit.setPlainText(text);
        paintOnce(edit);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void loadRtf(benchmark::State &state, const QByteArray &rtf) {
    const QString path = bench::scratchFolder().filePath(QStringLiteral("nota_grande.rtf"));
    QFile file(path);
    // The file is written once, before timing; a short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size()) {
        state.SkipWithError("cannot write the RTF file");
        return;
    }
    file.close();
    ShownViewer shown;
    RichTextViewer &viewer = shown.viewer;
    for (auto _ : state) {
        // A failed load marks the case as an error, but the loop still runs its remaining
        // iterations.
        if (!viewer.LoadRtfFile(path, 0))
            state.SkipWithError("the RTF file did not load");
        paintOnce(*shown.edit);
    }
    // Size of the RTF in units of 1024×1024 bytes.
    state.counters["rtf_MB"] = double(rtf.size()) / kMegabyte;
}

void baselineSetHtml(benchmark::State &state, const QString &html) {
    QTextEdit edit;
    edit.resize(kViewerSize);
    edit.show();
    bench::processPendingPaints();
    for (auto _ : state) {
        edit.setHtml(html);
        paintOnce(edit);
    }
    state.counters["html_MB"] = double(html.size()) / kMegabyte;
}

// Random conversions both ways between plain-text and document positions,
// optionally only within the first or the last hundredth of the text.
void mapPosition(benchmark::State &state, qsizetype bytes, int region) {
    QTextDocument document;
    document.setPlainText(bench::cachedNoteText(bytes));
    const PlainTextModel model = buildPlainTextModel(document);
    const PositionMap &map = model.map;
    constexpr int kConversions = 10000;
    const auto positionsIn = [region](qint32 length) {
        // A fixed seed gives the same positions on every run and for both lists.
        QRandomGenerator random(7);
        const qint32 from = region > 0 ? length - length / 100 : 0;
        // Region -1 keeps [0, length/100] and region 1 keeps [length − length/100, length]; with
        // length 10,000,000 the near-end range is 9,900,000 to 10,000,000.
        const qint32 to = region < 0 ? length / 100 : length;
        std::vector<qint32> positions(kConversions);
        for (qint32 &position : positions)
            position = from + qint32(random.bounded(to - from + 1));
        return positions;
    };
    const std::vector<qint32> plain = positionsIn(map.plainLength());
    // Subtracts one because characterCount includes the document's closing paragraph separator.
    const std::vector<qint32> inDocument = positionsIn(document.characterCount() - 1);
    for (auto _ : state) {
        qint64 sum = 0;
        for (const qint32 position : plain)
            sum += map.toDocument(position);
        for (const qint32 position : inDocument)
            sum += map.toPlain(position);
        // Consuming the sum keeps the conversions from being optimised away.
        benchmark::DoNotOptimize(sum);
    }
    // Each iteration performs 2 × 10,000 = 20,000 conversions.
    state.SetItemsProcessed(state.iterations() * 2 * kConversions);
    // The inverted rate turns conversions per second into time per conversion.
    state.counters["ns_per_conversion"] = benchmark::Counter(
        double(state.iterations()) * 2 * kConversions,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// Searching a 10 MB note for a word it does not hold, once the folded text is cached.
void findText(benchmark::State &state, qsizetype bytes) {
    RichTextViewer viewer;
    viewer.SetPlainText(bench::cachedNoteText(bytes));
    const qint32 length = qint32(viewer.PlainText().size());
    // This untimed first search builds the cached folded text, so the timed searches measure only
    // the scan.
    viewer.FindText(QStringLiteral("warm"), 0, length, RichTextViewer::kFindNoSelect);
    for (auto _ : state) {
        // The phrase does not occur, so each search covers the whole length.
        benchmark::DoNotOptimize(viewer.FindText(QStringLiteral("fotosíntesis verde"), 0, length,
                                                 RichTextViewer::kFindNoSelect));
    }
}

void baselineIndexOf(benchmark::State &state, qsizetype bytes) {
    const QString &text = bench::cachedNoteText(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(text.indexOf(QStringLiteral("fotosíntesis verde")));
}

const bool registered = [] {
    const auto gui = [](benchmark::internal::Benchmark *case_) {
        // Three wall-clock iterations in milliseconds for each case that builds and paints
        // widgets.
        case_->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    gui(benchmark::RegisterBenchmark("LoadPlainText/10MB", loadPlainText, 10 * kMegabyte));
    gui(benchmark::RegisterBenchmark("Baseline/SetPlainText/10MB", baselineSetPlainText,
                                     10 * kMegabyte));
    gui(benchmark::RegisterBenchmark("LoadPlainText/1MB", loadPlainText, kMegabyte));
    gui(benchmark::RegisterBenchmark("Baseline/SetPlainText/1MB", baselineSetPlainText, kMegabyte));
    // About 2.6 MB of note text makes an RTF file of about 5 MB (accents are escaped).
    gui(benchmark::RegisterBenchmark("LoadRtf/5MB", [](benchmark::State &state) {
        // 26 × 1,048,576 / 10 truncates to 2,726,297 bytes of note text.
        loadRtf(state, bench::formattedNoteRtf(26 * kMegabyte / 10));
    }));
    gui(benchmark::RegisterBenchmark("Baseline/SetHtml/5MB", [](benchmark::State &state) {
        baselineSetHtml(state, bench::formattedNoteHtml(26 * kMegabyte / 10));
    }));
    // About 1 MB of words in tables of four columns make an RTF file of about 5 MB.
    gui(benchmark::RegisterBenchmark("LoadRtf/Tables5MB", [](benchmark::State &state) {
        loadRtf(state, bench::tablesNoteRtf(kMegabyte));
    }));
    gui(benchmark::RegisterBenchmark("Baseline/SetHtml/Tables5MB", [](benchmark::State &state) {
        baselineSetHtml(state, bench::tablesNoteHtml(kMegabyte));
    }));
    benchmark::RegisterBenchmark("FindText/10MB", findText, 10 * kMegabyte)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Baseline/IndexOf/10MB", baselineIndexOf, 10 * kMegabyte)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MapPosition/10MB", mapPosition, 10 * kMegabyte, 0)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MapPosition/10MB/NearStart", mapPosition, 10 * kMegabyte, -1)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MapPosition/10MB/NearEnd", mapPosition, 10 * kMegabyte, 1)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
} // namespace pluvarin
