/*
 * Plays WAV files through a player made by the sound module, which is loaded only at the first
 * play of a path that resolves. After a failed load, play and stop do nothing for the rest of the
 * run.
 */
#include "platform/file_system.h"
#include "platform/program_modules.h"
#include "platform/qt_services.h"

namespace pluvarin {

QtSoundPlayer::QtSoundPlayer(const QString &moduleFolder)
    : m_moduleFolder(moduleFolder) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::stop() {
    if (m_player)
        m_player->stop();
}

void QtSoundPlayer::play(const QString &wavPath) {
    // The old sound stops even when the new path does not resolve, so a missing file still
    // silences what was playing.
    if (m_player)
        m_player->stop();
    const std::optional<QString> resolved = resolvePath(wavPath);
    if (!resolved)
        return;
    if (!m_moduleTried) {
        // Tried once: a missing or broken module means no sound for the whole run.
        m_moduleTried = true;
        const auto make = reinterpret_cast<MakeSoundEffectPlayer>(moduleFunction(
            m_moduleFolder, kSoundModule, kMakeSoundEffectPlayer, QStringLiteral("sin sonido")));
        if (make != nullptr)
            m_player.reset(make());
    }
    if (m_player)
        m_player->play(*resolved);
}

} // namespace pluvarin
