/*
 * Speaks through an engine from the speech module that lives in a worker thread. Private keeps the
 * phase, the pending text and the callbacks in the program's thread, and reaches the engine only
 * through queued calls. Each speak or stop raises a generation counter. The engine tags its
 * speaking reports with the generation of the text it was given, and reports from older
 * generations are dropped. The phase goes from NotStarted through Starting to On or Off once the
 * engine is made, or straight to Off when the module file is missing at construction.
 */
#include "platform/program_modules.h"
#include "platform/qt_services.h"
#include "platform/speech_engine.h"
#include "shared/error_line.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QThread>
#include <optional>
#include <vector>

namespace pluvarin {

// Lives in the program's thread; the engine lives in m_thread and is only
// touched there, through functions queued to m_worker.
class QtSpeech::Private final : public QObject {
public:
    explicit Private(const QString &moduleFolder)
        : m_moduleFolder(moduleFolder) {
        // Without the module file speech is off from the start; loading is not
        // even tried, and the one line on standard error says so.
        if (QDir(moduleFolder)
                .entryList({QLatin1String(kSpeechModule) + QStringLiteral(".*")}, QDir::Files)
                .isEmpty()) {
            moduleFunction(moduleFolder, kSpeechModule, kMakeSpeechEngine, noVoice());
            m_phase = Phase::Off;
        }
    }
    // The engine is reset inside the speech thread, where it is kept, and the blocking call waits
    // for that before the thread is told to quit.
    ~Private() override {
        // The thread runs only after start, so without start there is nothing to undo.
        if (!m_thread.isRunning())
            return;
        // A speech service that never answers while the voice is made must not
        // keep the program from quitting: after a few seconds the thread goes.
        if (m_phase == Phase::Starting) {
            m_thread.quit();
            // quit takes effect only once makeEngine returns to the thread's event loop, so this
            // wait can time out while loading or the service still hangs.
            if (!m_thread.wait(QDeadlineTimer(kVoiceQuitWaitMs))) {
                m_thread.terminate();
                m_thread.wait();
            }
            return;
        }
        QMetaObject::invokeMethod(
            m_worker, [this] { m_engine.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    Q_DISABLE_COPY_MOVE(Private)

    static QString noVoice() { return QStringLiteral("sin voz"); }
    static constexpr int kVoiceQuitWaitMs = 3000;

    // Only the first call does anything; it returns at once while Starting, On, or Off from the
    // constructor.
    void start() {
        if (m_phase != Phase::NotStarted)
            return;
        m_phase = Phase::Starting;
        m_worker = new QObject;
        m_worker->moveToThread(&m_thread);
        // The worker is deleted in its own thread once the thread ends, so nothing else deletes
        // it.
        connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.setObjectName(QStringLiteral("speech"));
        m_thread.start();
        // Queued as the thread's first task, so loading the module never blocks the program's
        // thread.
        QMetaObject::invokeMethod(
            m_worker, [this] { makeEngine(); }, Qt::QueuedConnection);
    }

    // The new generation makes reports from any earlier text count for nothing, and the earlier
    // whenSpoken is replaced, so it never runs.
    void speak(const QString &text, std::function<void()> whenSpoken) {
        if (m_phase == Phase::Off)
            return;
        ++m_generation;
        m_whenSpoken = std::move(whenSpoken);
        // whenSpoken may run only after a speaking report of this generation sets this again.
        m_started = false;
        if (m_phase == Phase::On)
            send(text);
        else {
            m_pending = text; // a newer text replaces one still waiting for the voice
            // From NotStarted this begins making the voice; while Starting it returns at once and
            // the text simply waits.
            start();
        }
    }

    // Raising the generation voids reports still queued from the stopped text, and the pending
    // text is dropped so it is not spoken once the voice is ready.
    void stop() {
        ++m_generation;
        m_whenSpoken = {};
        m_started = false;
        m_pending.reset();
        // Before On there is no engine to stop; clearing the pending text is enough.
        if (m_phase == Phase::On)
            QMetaObject::invokeMethod(
                m_worker, [this] { m_engine->stop(); }, Qt::QueuedConnection);
    }

    enum class Phase { NotStarted, Starting, On, Off };
    Phase m_phase = Phase::NotStarted;
    // Already bounded to -1..1 by setRate and copied at each send, so a change applies from the
    // next text.
    double m_rate = 0;
    std::vector<std::function<void()>> m_whenOff;
    std::function<void()> m_whenSpeaking;

private:
    // In the speech thread.
    void makeEngine() {
        // A null function means the module did not load; a null engine from a loaded module means
        // no Spanish voice, and only that case writes the extra line.
        const auto make = reinterpret_cast<MakeSpeechEngine>(
            moduleFunction(m_moduleFolder, kSpeechModule, kMakeSpeechEngine, noVoice()));
        if (make != nullptr)
            m_engine.reset(make());
        const bool made = m_engine != nullptr;
        if (make != nullptr && !made)
            writeErrorLine(QStringLiteral("Módulo %1 en %2: no hay voz en español; el programa "
                                          "sigue %3")
                               .arg(QLatin1String(kSpeechModule), m_moduleFolder, noVoice()));
        if (made) {
            // Runs in the speech thread and reads m_engineGeneration there, then posts the change
            // with that number to the program's thread.
            m_engine->setSpeakingHandler([this](bool speaking) {
                const quint64 generation = m_engineGeneration;
                QMetaObject::invokeMethod(
                    this, [this, speaking, generation] { speakingChanged(speaking, generation); },
                    Qt::QueuedConnection);
            });
        }
        // The phase is set in the program's thread, the only one that reads it.
        QMetaObject::invokeMethod(
            this, [this, made] { engineMade(made); }, Qt::QueuedConnection);
    }

    // On failure, std::exchange empties the list before the handlers run, and the phase is already
    // Off, so a handler that calls whenOff again runs at once.
    void engineMade(bool made) {
        m_phase = made ? Phase::On : Phase::Off;
        if (!made) {
            m_pending.reset();
            m_whenSpoken = {};
            for (const auto &handler : std::exchange(m_whenOff, {}))
                handler();
            return;
        }
        // A text given while the voice was being made is sent now; its generation is still the
        // current one unless stop cleared it.
        if (m_pending)
            send(*std::exchange(m_pending, std::nullopt));
    }

    // Rate and generation are copied when the call is queued, so later setRate or speak calls do
    // not alter this text.
    void send(const QString &text) {
        QMetaObject::invokeMethod(
            m_worker,
            [this, text, rate = m_rate, generation = m_generation] {
                m_engine->setRate(rate);
                // The stop comes before m_engineGeneration changes, so reports from the old text
                // carry its number, not this one's.
                m_engine->stop();
                m_engineGeneration = generation;
                m_engine->say(text);
            },
            Qt::QueuedConnection);
    }

    // A change of the voice's state, told for the text of that generation;
    // changes from a text that was replaced or stopped since count for nothing.
    void speakingChanged(bool speaking, quint64 generation) {
        // Example: speak A (generation 1), then speak B (2); A's end report arrives tagged 1 and
        // is dropped, keeping B's whenSpoken.
        if (generation != m_generation)
            return;
        if (speaking) {
            m_started = true;
            if (m_whenSpeaking)
                m_whenSpeaking();
            return;
        }
        // A not-speaking report without an earlier speaking report, such as a late one from the
        // stop in send read after the generation changed, is ignored.
        if (!std::exchange(m_started, false))
            return;
        if (auto spoken = std::exchange(m_whenSpoken, {}))
            spoken();
    }

    const QString m_moduleFolder;
    QThread m_thread;
    QObject *m_worker = nullptr;
    std::unique_ptr<SpeechEngine> m_engine; // speech thread only
    quint64 m_engineGeneration = 0;         // speech thread only
    // The program thread's count of speak and stop calls, compared with the number carried by each
    // report.
    quint64 m_generation = 0;
    bool m_started = false;
    std::optional<QString> m_pending;
    std::function<void()> m_whenSpoken;
};

QtSpeech::QtSpeech(const QString &moduleFolder)
    : d(std::make_unique<Private>(moduleFolder)) {}

QtSpeech::~QtSpeech() = default;

void QtSpeech::speak(const QString &text, std::function<void()> whenSpoken) {
    d->speak(text, std::move(whenSpoken));
}

void QtSpeech::stop() {
    d->stop();
}

void QtSpeech::setRate(double rate) {
    // Out-of-range rates are clamped: 1.5 becomes 1 and -2 becomes -1.
    d->m_rate = qBound(-1.0, rate, 1.0);
}

bool QtSpeech::isOff() const {
    return d->m_phase == Private::Phase::Off;
}

// Stored handlers run only when engineMade fails, so with a working voice they never run.
void QtSpeech::whenOff(std::function<void()> handler) {
    if (isOff())
        handler();
    else
        d->m_whenOff.push_back(std::move(handler));
}

void QtSpeech::start() {
    d->start();
}

bool QtSpeech::isOn() const {
    return d->m_phase == Private::Phase::On;
}

// Only one handler is kept; a later call replaces it.
void QtSpeech::whenSpeaking(std::function<void()> handler) {
    d->m_whenSpeaking = std::move(handler);
}

} // namespace pluvarin
