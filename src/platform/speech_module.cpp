// The speech module: the only code of the program that links Qt Text to Speech.
#include "platform/program_modules.h"
#include "platform/spanish_voice.h"
#include "platform/speech_engine.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>
#include <memory>

namespace pluvarin {
namespace {

// Owns a QTextToSpeech that makeEngine has already set up, and forwards each call to it. The
// handler is kept apart, so it can be set after construction.
class QtSpeechEngine final : public SpeechEngine {
    Q_DISABLE_COPY_MOVE(QtSpeechEngine)

public:
    explicit QtSpeechEngine(std::unique_ptr<QTextToSpeech> speech)
        : m_speech(std::move(speech)) {
        // The owned speech object is the connection's context, so the connection lasts as long as
        // m_speech. The handler runs only once it is set, so an empty std::function is never
        // called.
        QObject::connect(m_speech.get(), &QTextToSpeech::stateChanged, m_speech.get(),
                         [this](QTextToSpeech::State state) {
                             if (m_handler)
                                 m_handler(state == QTextToSpeech::Speaking);
                         });
    }

    void say(const QString &text) override {
        // The current speech is stopped first, so a new text replaces it instead of waiting behind
        // it.
        m_speech->stop();
        m_speech->say(text);
    }
    void stop() override { m_speech->stop(); }
    void setRate(double rate) override { m_speech->setRate(rate); }
    void setSpeakingHandler(std::function<void(bool)> handler) override {
        m_handler = std::move(handler);
    }

private:
    std::unique_ptr<QTextToSpeech> m_speech;
    std::function<void(bool)> m_handler;
};

// The first voice of the Spanish locale chosen by spanishLocaleIndex, or null.
SpeechEngine *makeEngine() {
    auto speech = std::make_unique<QTextToSpeech>();
    // An engine that failed to start reports Error at once, and nothing is made.
    if (speech->state() == QTextToSpeech::Error)
        return nullptr;
    // Names are built in the same order as the locales, so the chosen index addresses locales
    // directly.
    const QList<QLocale> locales = speech->availableLocales();
    QStringList names;
    names.reserve(locales.size());
    for (const QLocale &locale : locales)
        names.append(locale.name());
    const qsizetype chosen = spanishLocaleIndex(names);
    if (chosen < 0)
        return nullptr;
    speech->setLocale(locales[chosen]);
    // Setting a locale the engine lacks leaves the one before; check it took.
    if (!speech->locale().name().startsWith(QLatin1String("es_")))
        return nullptr;
    // These are the voices of the locale just set, so the first one speaks Spanish.
    const QList<QVoice> voices = speech->availableVoices();
    if (voices.isEmpty())
        return nullptr;
    speech->setVoice(voices.first());
    // Ownership passes to the caller through the raw pointer.
    return new QtSpeechEngine(std::move(speech));
}

} // namespace
} // namespace pluvarin

// C linkage gives the factory an unmangled name, so the module can be looked up by that name once
// loaded.
extern "C" Q_DECL_EXPORT pluvarin::SpeechEngine *pluvarin_make_speech_engine() {
    return pluvarin::makeEngine();
}

extern "C" Q_DECL_EXPORT const char *pluvarin_module_version() {
    return pluvarin::kModuleVersion;
}
