// From a click on a word without a recording to the voice's speaking state,
// through the speech module and the desktop's speech service: with the voice
// still to be made (cold) and with it ready from an earlier word (warm).
#include "bench_support.h"
#include "idle_services.h"
#include "main_window/form1.h"
#include "platform/qt_services.h"
#include "shared/module1.h"
#include "viewer/rich_text_viewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <optional>

namespace pluvarin {
namespace {

// Runs the event loop until the voice speaks or a minute has passed.
bool waitUntilSpeaking(const bool &speaking) {
    QElapsedTimer timer;
    timer.start();
    while (!speaking && timer.elapsed() < 60'000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return speaking;
}

// The main window over the demo library, its viewer showing a sentence whose
// second word ("mitocondria") has no recording.
struct SpeakingForm {
    explicit SpeakingForm(QtSpeech &speech)
        : services{idle, idle, idle, idle, idle, speech}
        , form(QStringLiteral(PLUVARIN_PROGRAM_DIR), module1, services, QSizeF(19200, 15360)) {
        started = !form.Form_Load();
        viewer = form.findChild<RichTextViewer *>(QStringLiteral("RichTextBox1"));
        viewer->SetPlainText(QStringLiteral("La mitocondria respira."));
        form.show();
        bench::processPendingPaints();
    }
    void click() {
        viewer->SetSelectionStart(5);
        emit viewer->Click();
    }

    Module1 module1;
    bench::IdleServices idle;
    Services services;
    Form1 form;
    RichTextViewer *viewer = nullptr;
    bool started = false;
};

void speakWord(benchmark::State &state, bool warm) {
    std::optional<QtSpeech> speech;
    std::optional<SpeakingForm> window;
    bool speaking = false;
    const auto prepare = [&] {
        window.reset();
        speech.emplace(QStringLiteral(PLUVARIN_PROGRAM_DIR));
        speech->whenSpeaking([&speaking] { speaking = true; });
        window.emplace(*speech);
    };
    prepare();
    if (warm) {
        window->click();
        if (!waitUntilSpeaking(speaking)) {
            state.SkipWithError("no Spanish voice: no speech service or no module");
            return;
        }
    }
    bool spoke = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (!warm)
            prepare();
        speech->stop();
        bench::processPendingPaints();
        speaking = false;
        state.ResumeTiming();
        window->click();
        spoke &= waitUntilSpeaking(speaking);
    }
    if (!spoke)
        state.SkipWithError("the voice never spoke: no speech service or no Spanish voice");
}

const bool registered = [] {
    benchmark::RegisterBenchmark("SpeakWord/cold",
                                 [](benchmark::State &state) { speakWord(state, false); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("SpeakWord/warm",
                                 [](benchmark::State &state) { speakWord(state, true); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    return true;
}();

} // namespace
} // namespace pluvarin
