// The reading tools of the main window on large notes: search as you type, the
// heading index, jumping to a heading, the type size and the stacked mode.
#include "bench_support.h"
#include "idle_services.h"
#include "main_window/form1.h"
#include "platform/services.h"
#include "shared/module1.h"
#include "viewer/rich_text_viewer.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace pluvarin {
namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;
// Found once, near the end of the 10 MB note.
const QString kNearTheEnd = QStringLiteral("quetzal dorado");

// 5 MB of note text with exactly 2,000 numbered headings.
QString noteWithHeadings(qsizetype bytes, int headings) {
    QStringList filler;
    for (const QString &line : bench::cachedNoteText(bytes + kMegabyte).split(u'\n'))
        if (!line.contains(QStringLiteral(".-")))
            filler.append(line);
    QString text;
    text.reserve(bytes + 1000);
    const qsizetype section = bytes / headings;
    qsizetype line = 0;
    for (int n = 1; n <= headings; ++n) {
        text += QString::number(n) + QStringLiteral(".- Apartado de repaso\n");
        const qsizetype end = qsizetype(n) * section;
        while (text.size() < end)
            text += filler.at(line++ % filler.size()) + u'\n';
    }
    return text;
}

QString library() {
    static const QString program = [] {
        const QString folder = bench::scratchFolder().filePath(QStringLiteral("herramientas"));
        const QString topic = folder + QStringLiteral("/Resumenes/Biología/Tema 1");
        QDir().mkpath(topic);
        const auto write = [&topic](const QString &name, const QByteArray &bytes) {
            bench::writeFile(topic + u'/' + name, bytes);
        };
        QString ten = bench::generatedNoteText(10 * kMegabyte);
        ten.insert(ten.size() - 200, u' ' + kNearTheEnd + u' ');
        write(QStringLiteral("nota10.txt"), ten.toUtf8());
        write(QStringLiteral("apartados5.txt"), noteWithHeadings(5 * kMegabyte, 2000).toUtf8());
        write(QStringLiteral("nota5.rtf"), bench::formattedNoteRtf(26 * kMegabyte / 10));
        return folder;
    }();
    return program;
}

// The main window shown on a 1280 by 1024 screen over the generated library.
class ShownForm {
public:
    explicit ShownForm(benchmark::State &state)
        : m_started(library())
        , form(m_started.form) {
        if (!m_started.started)
            state.SkipWithError("the generated library did not load");
        form.show();
        bench::processPendingPaints();
    }

    template<typename T> T *child(const char *name) {
        return form.findChild<T *>(QLatin1String(name));
    }
    void open(const QString &name) {
        bench::clickListItem(*child<QListWidget>("File1"), name);
        bench::processPendingPaints();
    }
    void press(const char *name) { child<QPushButton>(name)->click(); }
    // Lays the main viewer's note out to its end, as the background layout would.
    void layOut(const char *viewer = "RichTextBox1") {
        QTextDocument *document =
            child<RichTextViewer>(viewer)->findChild<QTextEdit *>()->document();
        document->documentLayout()->blockBoundingRect(document->lastBlock());
        bench::processPendingPaints();
    }

private:
    bench::StartedForm m_started;

public:
    Form1 &form;
};

void typeKey(QWidget *widget, Qt::Key key, const QString &text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

// One typed character that finds a match near the end, then one that finds nothing.
void searchKeystroke(benchmark::State &state) {
    ShownForm shown(state);
    shown.open(QStringLiteral("nota10.txt"));
    shown.layOut();
    auto *text1 = shown.child<QLineEdit>("Text1");
    auto *viewer = shown.child<RichTextViewer>("RichTextBox1");
    const QString typed = kNearTheEnd.chopped(1);
    text1->setText(typed);
    bench::processPendingPaints();
    bool found = true;
    for (auto _ : state) {
        typeKey(text1, Qt::Key_O, QStringLiteral("o"));
        bench::processPendingPaints();
        found = found && viewer->SelectedText() == kNearTheEnd;
        typeKey(text1, Qt::Key_X, QStringLiteral("x"));
        bench::processPendingPaints();
        state.PauseTiming();
        text1->setText(typed);
        bench::processPendingPaints();
        state.ResumeTiming();
    }
    if (!found)
        state.SkipWithError("the search did not select the match");
}

void baselineIndexOfCaseInsensitive(benchmark::State &state) {
    const QString &text = bench::cachedNoteText(10 * kMegabyte);
    QString withMatch = text;
    withMatch.insert(withMatch.size() - 200, u' ' + kNearTheEnd + u' ');
    for (auto _ : state) {
        benchmark::DoNotOptimize(withMatch.indexOf(kNearTheEnd, 0, Qt::CaseInsensitive));
        benchmark::DoNotOptimize(withMatch.indexOf(kNearTheEnd + u'x', 0, Qt::CaseInsensitive));
    }
}

void buildHeadingIndex(benchmark::State &state) {
    ShownForm shown(state);
    shown.open(QStringLiteral("apartados5.txt"));
    shown.layOut();
    auto *combo3 = shown.child<QComboBox>("Combo3");
    for (auto _ : state) {
        shown.press("Command1(0)");
        bench::processPendingPaints();
    }
    if (combo3->count() != 2000)
        state.SkipWithError("the index does not hold 2,000 headings");
}

void baselineToPlainText(benchmark::State &state) {
    QTextDocument document;
    document.setPlainText(noteWithHeadings(5 * kMegabyte, 2000));
    for (auto _ : state)
        benchmark::DoNotOptimize(document.toPlainText());
}

// Opens the note, builds the index and at once chooses its last heading.
void jumpAfterOpen(benchmark::State &state) {
    ShownForm shown(state);
    auto *combo3 = shown.child<QComboBox>("Combo3");
    auto *viewer = shown.child<RichTextViewer>("RichTextBox1");
    bool jumped = true;
    for (auto _ : state) {
        shown.open(QStringLiteral("nota10.txt"));
        shown.press("Command1(0)");
        // Chosen from the drop-down list, as a student picks it.
        combo3->showPopup();
        QAbstractItemView *list = combo3->view();
        list->setCurrentIndex(list->model()->index(combo3->count() - 1, 0));
        typeKey(list, Qt::Key_Return, QString());
        bench::processPendingPaints();
        jumped = jumped && combo3->count() > 0 &&
                 viewer->SelectedText() == combo3->itemText(combo3->count() - 1);
        state.PauseTiming();
        shown.open(QStringLiteral("apartados5.txt")); // the next open loads anew
        state.ResumeTiming();
    }
    if (!jumped)
        state.SkipWithError("the last heading was not selected");
}

void typeSize(benchmark::State &state) {
    ShownForm shown(state);
    shown.open(QStringLiteral("nota5.rtf"));
    for (auto _ : state) {
        state.PauseTiming();
        shown.layOut();
        state.ResumeTiming();
        shown.press("Command7");
        bench::processPendingPaints();
    }
}

// The same, with the student reading halfway down the note: the line at the
// top of the viewer is kept there, which lays the note out down to it again.
// Measured against TypeSize/Rtf5MB, read at the top of the note.
void typeSizeReadingHalfway(benchmark::State &state) {
    ShownForm shown(state);
    shown.open(QStringLiteral("nota5.rtf"));
    QScrollBar *scroll =
        shown.child<RichTextViewer>("RichTextBox1")->findChild<QTextEdit *>()->verticalScrollBar();
    for (auto _ : state) {
        state.PauseTiming();
        shown.layOut();
        scroll->setValue(scroll->maximum() / 2);
        bench::processPendingPaints();
        state.ResumeTiming();
        shown.press("Command7");
        bench::processPendingPaints();
    }
}

void enterStackedMode(benchmark::State &state) {
    ShownForm shown(state);
    shown.open(QStringLiteral("nota10.txt"));
    auto *second = shown.child<RichTextViewer>("RichTextBox2");
    for (auto _ : state) {
        shown.press("Command2");
        bench::processPendingPaints();
        state.PauseTiming();
        if (second->PlainText().size() < 10 * kMegabyte)
            state.SkipWithError("the note was not loaded into the second viewer");
        shown.press("Command2");
        shown.press("Command2");
        // Back to one viewer at full width, laid out again as the note on show.
        shown.layOut();
        state.ResumeTiming();
    }
}

// The longest time the event loop does not answer while a 10 MB note that
// was just opened is laid out in the background, over a few seconds; then how
// much of the layout was still left (asking for the document's size finishes it).
void layoutPauses(benchmark::State &state) {
    constexpr qint64 kWatchedMilliseconds = 8000;
    ShownForm shown(state);
    auto *edit = shown.child<RichTextViewer>("RichTextBox1")->findChild<QTextEdit *>();
    double longest = 0;
    double remaining = 0;
    for (auto _ : state) {
        shown.open(QStringLiteral("nota10.txt"));
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer tick;
        tick.start();
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, double(tick.nsecsElapsed()) / 1e6);
            tick.restart();
            if (clock.elapsed() > kWatchedMilliseconds)
                QCoreApplication::exit(0);
        });
        ticker.start(1);
        QCoreApplication::exec();
        ticker.stop();
        QElapsedTimer finish;
        finish.start();
        benchmark::DoNotOptimize(edit->document()->documentLayout()->documentSize());
        remaining = double(finish.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        shown.open(QStringLiteral("apartados5.txt"));
        state.ResumeTiming();
    }
    state.counters["longest_pause_ms"] = longest;
    state.counters["layout_left_ms"] = remaining;
}

const bool registered = [] {
    const auto gui = [](benchmark::internal::Benchmark *case_) {
        case_->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    gui(benchmark::RegisterBenchmark("SearchKeystroke/10MB", searchKeystroke));
    benchmark::RegisterBenchmark("Baseline/IndexOf/10MB/CaseInsensitive",
                                 baselineIndexOfCaseInsensitive)
        ->Unit(benchmark::kMillisecond);
    gui(benchmark::RegisterBenchmark("BuildHeadingIndex/5MB_2000", buildHeadingIndex));
    benchmark::RegisterBenchmark("Baseline/ToPlainText/5MB", baselineToPlainText)
        ->Unit(benchmark::kMillisecond);
    gui(benchmark::RegisterBenchmark("JumpAfterOpen/Txt10MB", jumpAfterOpen));
    gui(benchmark::RegisterBenchmark("TypeSize/Rtf5MB", typeSize));
    gui(benchmark::RegisterBenchmark("TypeSize/Rtf5MB/ReadingHalfway", typeSizeReadingHalfway));
    gui(benchmark::RegisterBenchmark("EnterStackedMode/Txt10MB", enterStackedMode));
    benchmark::RegisterBenchmark("LayoutPauses/Txt10MB", layoutPauses)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

} // namespace
} // namespace pluvarin
