// The sound module: the only code of the program that links Qt Multimedia.
#include "platform/program_modules.h"
#include "platform/sound_effect_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace pluvarin {
namespace {

// One media player, so a new sound stops the one playing. A media player lets
// the audio device drain before it stops, so a recording sounds to its last
// sample (a QSoundEffect cuts the last tenth of a second of a short word).
class QtSoundEffectPlayer final : public SoundEffectPlayer {
    Q_DISABLE_COPY_MOVE(QtSoundEffectPlayer)

public:
    QtSoundEffectPlayer() { m_player.setAudioOutput(&m_output); }

    void stop() override { m_player.stop(); }

    void play(const QString &storedPath) override {
        m_player.stop();
        // The sound loads and plays asynchronously; play() before loading has
        // finished starts it once loaded, and a file that fails to load never plays.
        m_player.setSource(QUrl::fromLocalFile(storedPath));
        m_player.play();
    }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace
} // namespace pluvarin

extern "C" Q_DECL_EXPORT pluvarin::SoundEffectPlayer *pluvarin_make_sound_effect_player() {
    return new pluvarin::QtSoundEffectPlayer;
}

extern "C" Q_DECL_EXPORT const char *pluvarin_module_version() {
    return pluvarin::kModuleVersion;
}
