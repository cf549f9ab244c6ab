// The sound module: the only code of the program that links Qt Multimedia.
#include "platform/program_modules.h"
#include "platform/sound_effect_player.h"

#include <QSoundEffect>
#include <QUrl>

namespace pluvarin {
namespace {

// One QSoundEffect, so a new sound stops the one playing.
class QtSoundEffectPlayer final : public SoundEffectPlayer {
    Q_DISABLE_COPY_MOVE(QtSoundEffectPlayer)

public:
    QtSoundEffectPlayer() = default;

    void stop() override { m_effect.stop(); }

    void play(const QString &storedPath) override {
        m_effect.stop();
        // The sound loads and plays asynchronously; play() before loading has
        // finished starts it once loaded, and a file that fails to load never plays.
        m_effect.setSource(QUrl::fromLocalFile(storedPath));
        m_effect.play();
    }

private:
    QSoundEffect m_effect;
};

} // namespace
} // namespace pluvarin

extern "C" Q_DECL_EXPORT pluvarin::SoundEffectPlayer *pluvarin_make_sound_effect_player() {
    return new pluvarin::QtSoundEffectPlayer;
}

extern "C" Q_DECL_EXPORT const char *pluvarin_module_version() {
    return pluvarin::kModuleVersion;
}
