// Benchmarks of the rich-text viewer against bare QTextEdit baselines.
#include "bench_support.h"
#include "viewer/position_map.h"
#include "viewer/rich_text_viewer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringConverter>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <map>
#include <vector>

namespace pluvarin {
namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;
constexpr QSize kViewerSize(1000, 700);

const QString &noteText(qsizetype bytes) {
    static std::map<qsizetype, QString> texts;
    auto found = texts.find(bytes);
    if (found == texts.end())
        found = texts.emplace(bytes, bench::generatedNoteText(bytes)).first;
    return found->second;
}

// Paints the text view once, as the user would see it after the operation.
void paintOnce(QTextEdit &edit) {
    edit.viewport()->update();
    bench::processPendingPaints();
}

// Loading a plain-text note the way the main window does it.
void loadPlainText(benchmark::State &state, qsizetype bytes) {
    const QString &text = noteText(bytes);
    RichTextViewer viewer;
    viewer.resize(kViewerSize);
    viewer.show();
    QTextEdit &edit = *viewer.findChild<QTextEdit *>();
    bench::processPendingPaints();
    for (auto _ : state) {
        viewer.SetPlainText(text);
        viewer.SetSelectionStart(0);
        viewer.SetSelectionLength(qint32(viewer.PlainText().size()));
        viewer.SetSelectionFontSize(14);
        viewer.SetSelectionColor(Qt::black);
        viewer.SetSelectionStart(0);
        viewer.SetSelectionLength(0);
        paintOnce(edit);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void baselineSetPlainText(benchmark::State &state, qsizetype bytes) {
    const QString &text = noteText(bytes);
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

// One run of text with its formats; a note is a list of paragraphs of runs.
struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    bool red = false;
    int points = 12;
};
using Paragraph = std::vector<Run>;

// Headings in bold 14 pt, every seventh word in red italics, the rest plain.
std::vector<Paragraph> formattedNote(qsizetype bytes) {
    std::vector<Paragraph> note;
    for (const QString &line : noteText(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        Paragraph paragraph;
        if (line.contains(QStringLiteral(".- "))) {
            paragraph.push_back({line, true, false, false, 14});
        } else {
            const QStringList words = line.split(u' ');
            QString plain;
            for (qsizetype i = 0; i < words.size(); ++i) {
                const QString word = words.at(i) + (i + 1 < words.size() ? u" "_qs : QString());
                if (i % 7 == 3) {
                    paragraph.push_back({plain});
                    paragraph.push_back({word, false, true, true, 12});
                    plain.clear();
                } else {
                    plain += word;
                }
            }
            paragraph.push_back({plain});
        }
        note.push_back(paragraph);
    }
    return note;
}

QByteArray rtfOf(const std::vector<Paragraph> &note) {
    QStringEncoder cp1252("windows-1252");
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;}\n";
    for (const Paragraph &paragraph : note) {
        rtf += "\\pard\\plain\\f0\\fs24 ";
        for (const Run &run : paragraph) {
            rtf += "{";
            if (run.bold)
                rtf += "\\b";
            if (run.italic)
                rtf += "\\i";
            if (run.red)
                rtf += "\\cf2";
            rtf += "\\fs" + QByteArray::number(run.points * 2) + ' ';
            for (const char byte : QByteArray(cp1252.encode(run.text))) {
                const auto unit = static_cast<unsigned char>(byte);
                if (unit >= 0x80)
                    rtf += "\\'" + QByteArray::number(unit, 16);
                else if (byte == '\\' || byte == '{' || byte == '}')
                    rtf += '\\' + QByteArray(1, byte);
                else
                    rtf += byte;
            }
            rtf += "}";
        }
        rtf += "\\par\n";
    }
    rtf += "}";
    return rtf;
}

QString htmlOf(const std::vector<Paragraph> &note) {
    QString html = QStringLiteral("<html><body style=\"font-family:Arial; font-size:12pt\">\n");
    for (const Paragraph &paragraph : note) {
        html += u"<p>"_qs;
        for (const Run &run : paragraph) {
            html += QStringLiteral("<span style=\"font-size:%1pt%2%3%4\">")
                        .arg(run.points)
                        .arg(run.bold ? u"; font-weight:700"_qs : QString())
                        .arg(run.italic ? u"; font-style:italic"_qs : QString())
                        .arg(run.red ? u"; color:#c00000"_qs : QString());
            html += run.text.toHtmlEscaped() + u"</span>"_qs;
        }
        html += u"</p>\n"_qs;
    }
    return html + u"</body></html>"_qs;
}

void loadRtf(benchmark::State &state, qsizetype textBytes) {
    const QString path = bench::scratchFolder().filePath(QStringLiteral("nota_grande.rtf"));
    const QByteArray rtf = rtfOf(formattedNote(textBytes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size()) {
        state.SkipWithError("cannot write the RTF file");
        return;
    }
    file.close();
    RichTextViewer viewer;
    viewer.resize(kViewerSize);
    viewer.show();
    QTextEdit &edit = *viewer.findChild<QTextEdit *>();
    bench::processPendingPaints();
    for (auto _ : state) {
        if (!viewer.LoadRtfFile(path, 0))
            state.SkipWithError("the RTF file did not load");
        paintOnce(edit);
    }
    state.counters["rtf_MB"] = double(rtf.size()) / kMegabyte;
}

void baselineSetHtml(benchmark::State &state, qsizetype textBytes) {
    const QString html = htmlOf(formattedNote(textBytes));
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
    document.setPlainText(noteText(bytes));
    const PlainTextModel model = buildPlainTextModel(document);
    const PositionMap &map = model.map;
    constexpr int kConversions = 10000;
    const auto positionsIn = [region](qint32 length) {
        QRandomGenerator random(7);
        const qint32 from = region > 0 ? length - length / 100 : 0;
        const qint32 to = region < 0 ? length / 100 : length;
        std::vector<qint32> positions(kConversions);
        for (qint32 &position : positions)
            position = from + qint32(random.bounded(to - from + 1));
        return positions;
    };
    const std::vector<qint32> plain = positionsIn(map.plainLength());
    const std::vector<qint32> inDocument = positionsIn(document.characterCount() - 1);
    for (auto _ : state) {
        qint64 sum = 0;
        for (const qint32 position : plain)
            sum += map.toDocument(position);
        for (const qint32 position : inDocument)
            sum += map.toPlain(position);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kConversions);
    state.counters["ns_per_conversion"] = benchmark::Counter(
        double(state.iterations()) * 2 * kConversions,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// Searching a 10 MB note for a word it does not hold, once the folded text is cached.
void findText(benchmark::State &state, qsizetype bytes) {
    RichTextViewer viewer;
    viewer.SetPlainText(noteText(bytes));
    const qint32 length = qint32(viewer.PlainText().size());
    viewer.FindText(QStringLiteral("warm"), 0, length, RichTextViewer::kFindNoSelect);
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewer.FindText(QStringLiteral("fotosíntesis verde"), 0, length,
                                                 RichTextViewer::kFindNoSelect));
    }
}

void baselineIndexOf(benchmark::State &state, qsizetype bytes) {
    const QString &text = noteText(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(text.indexOf(QStringLiteral("fotosíntesis verde")));
}

const bool registered = [] {
    const auto gui = [](benchmark::internal::Benchmark *case_) {
        case_->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    gui(benchmark::RegisterBenchmark("LoadPlainText/10MB", loadPlainText, 10 * kMegabyte));
    gui(benchmark::RegisterBenchmark("Baseline/SetPlainText/10MB", baselineSetPlainText,
                                     10 * kMegabyte));
    gui(benchmark::RegisterBenchmark("LoadPlainText/1MB", loadPlainText, kMegabyte));
    gui(benchmark::RegisterBenchmark("Baseline/SetPlainText/1MB", baselineSetPlainText, kMegabyte));
    // About 2.6 MB of note text makes an RTF file of about 5 MB (accents are escaped).
    gui(benchmark::RegisterBenchmark("LoadRtf/5MB", loadRtf, 26 * kMegabyte / 10));
    gui(benchmark::RegisterBenchmark("Baseline/SetHtml/5MB", baselineSetHtml, 26 * kMegabyte / 10));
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
