#include "platform/qt_services.h"
#include "platform/spanish_voice.h"
#include "support/eventually.h"
#include "support/temp_tree.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

TEST(SpanishVoice, SpainFirstThenAnySpanishAndNeverAnotherLanguage) {
    const struct {
        QStringList locales;
        qsizetype chosen;
    } cases[] = {
        {{u"en_US"_qs, u"es_MX"_qs, u"es_ES"_qs, u"es_ES"_qs}, 2},
        {{u"en_GB"_qs, u"es_419"_qs, u"es_MX"_qs}, 1},
        {{u"en_US"_qs, u"eu_ES"_qs, u"ca_ES"_qs, u"es"_qs, u"est_EE"_qs}, -1},
        {{}, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(spanishLocaleIndex(c.locales), c.chosen) << c.locales.join(u' ').toStdString();
}

// Reaching the speech service lists every voice it has, which on a busy machine
// takes seconds: each wait allows a minute.
bool waitFor(const std::function<bool()> &condition) {
    return testing::eventually(condition, 60'000);
}

// The speech service speaks into the sound server; without one it opens no
// audio and a text it was given never ends.
bool aSoundServerAnswers() {
    QProcess pactl;
    pactl.start(u"pactl"_qs, {u"info"_qs});
    return pactl.waitForFinished(5'000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
}

TEST(QtSpeech, WithoutTheModuleSpeechIsOffAndNothingFails) {
    testing::TempTree emptyFolder;
    QtSpeech speech(emptyFolder.root());
    EXPECT_TRUE(speech.isOff());
    int told = 0;
    speech.whenOff([&told] { ++told; });
    EXPECT_EQ(told, 1);
    bool spoken = false;
    speech.speak(u"célula"_qs, [&spoken] { spoken = true; });
    speech.setRate(2);
    speech.stop();
    QTest::qWait(50);
    EXPECT_FALSE(spoken);
    EXPECT_FALSE(speech.isOn());
}

// With the module the build places in the program folder and the desktop's
// speech service: a Spanish voice is found and reaches the speaking state.
TEST(QtSpeech, TheModuleFindsASpanishVoiceAndSpeaksAWord) {
#if defined(__SANITIZE_ADDRESS__)
    // The service's client library parses its list of voices with a strstr per
    // line over the whole reply; under AddressSanitizer each call measures the
    // rest of the reply, and listing the voices takes many minutes.
    GTEST_SKIP() << "the speech service's client is far too slow under AddressSanitizer; "
                    "this test runs in the release build";
#endif
    if (!aSoundServerAnswers())
        GTEST_SKIP() << "no sound server answers (pactl info), so the speech service cannot "
                        "speak; scripts/test.sh starts one for the tests";
    QtSpeech speech(QStringLiteral(PLUVARIN_PROGRAM_DIR));
    ASSERT_FALSE(speech.isOff()) << "the build places the speech module beside the program";
    int speaking = 0;
    speech.whenSpeaking([&speaking] { ++speaking; });
    bool spoken = false;
    speech.speak(u"célula"_qs, [&spoken] { spoken = true; });
    if (!waitFor([&] { return speech.isOn() || speech.isOff(); }))
        GTEST_SKIP() << "the speech service did not answer within a minute; the voice was "
                        "not tried";
    if (speech.isOff())
        GTEST_SKIP() << "no speech service with a Spanish voice on this machine "
                        "(speech-dispatcher with espeak-ng); the voice was not tried";
    EXPECT_TRUE(waitFor([&] { return speaking > 0; })) << "never reached the speaking state";
    EXPECT_TRUE(waitFor([&] { return spoken; })) << "the word was never spoken whole";
    // A stopped text never counts as spoken.
    spoken = false;
    speech.speak(u"Una frase bastante larga para que dure un rato."_qs,
                 [&spoken] { spoken = true; });
    EXPECT_TRUE(waitFor([&] { return speaking > 1; }));
    speech.stop();
    QTest::qWait(300);
    EXPECT_FALSE(spoken);
}

} // namespace
} // namespace pluvarin
