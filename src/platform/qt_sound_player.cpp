#include "platform/file_system.h"
#include "platform/qt_services.h"

#include <QSoundEffect>
#include <QUrl>

namespace pluvarin {

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString &wavPath) {
    if (m_effect)
        m_effect->stop();
    const std::optional<QString> resolved = resolvePath(wavPath);
    if (!resolved)
        return;
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    // The sound loads and plays asynchronously; play() before loading has
    // finished starts it once loaded, and a file that fails to load never plays.
    m_effect->setSource(QUrl::fromLocalFile(*resolved));
    m_effect->play();
}

} // namespace pluvarin
