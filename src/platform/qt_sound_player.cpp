#include "platform/file_system.h"
#include "platform/qt_services.h"
#include "platform/sound_effect_player.h"

#include <QLibrary>

namespace pluvarin {

QtSoundPlayer::QtSoundPlayer(const QString &moduleFolder)
    : m_moduleFolder(moduleFolder) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString &wavPath) {
    if (m_player)
        m_player->stop();
    const std::optional<QString> resolved = resolvePath(wavPath);
    if (!resolved)
        return;
    if (!m_player && !m_module)
        loadModule();
    if (m_player)
        m_player->play(*resolved);
}

void QtSoundPlayer::loadModule() {
    // Tried once: a missing or broken module means no sound for the whole run.
    m_module = std::make_unique<QLibrary>(m_moduleFolder + u'/' + QLatin1String(kSoundModuleName));
    const auto make =
        reinterpret_cast<MakeSoundEffectPlayer>(m_module->resolve(kMakeSoundEffectPlayer));
    if (make != nullptr)
        m_player.reset(make());
}

} // namespace pluvarin
