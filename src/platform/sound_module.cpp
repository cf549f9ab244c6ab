// The sound module: the only code of the program that links Qt Multimedia.
#include "platform/program_modules.h"
#include "platform/sound_effect_player.h"
#include "platform/wave_file.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <memory>

namespace pluvarin {
namespace {

// The silence played around a recording. A new audio stream loses its first
// tenth of a second or so while the device starts, and stopping a stream drops
// what is still queued for the speaker: without these, a short word loses a
// syllable.
constexpr double kLeadingSilenceSeconds = 0.2;
constexpr double kTrailingSilenceSeconds = 0.4;

QAudioFormat audioFormatOf(const WaveSound &sound) {
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    switch (sound.format) {
    case WaveSound::Format::UInt8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case WaveSound::Format::Int16:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    case WaveSound::Format::Int32:
        format.setSampleFormat(QAudioFormat::Int32);
        break;
    case WaveSound::Format::Float:
        format.setSampleFormat(QAudioFormat::Float);
        break;
    }
    return format;
}

// One audio stream at a time, so a new sound stops the one playing. The file
// is read and decoded here, so every sample of it reaches the device.
class QtSoundEffectPlayer final : public SoundEffectPlayer {
    Q_DISABLE_COPY_MOVE(QtSoundEffectPlayer)

public:
    QtSoundEffectPlayer() = default;
    ~QtSoundEffectPlayer() override { stop(); }

    void stop() override {
        if (m_sink)
            m_sink->stop();
        m_sink.reset();
        m_buffer.reset();
    }

    void play(const QString &storedPath) override {
        stop();
        QFile file(storedPath);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestWaveFile)
            return;
        std::optional<WaveSound> sound = parseWave(file.read(kLargestWaveFile));
        if (!sound || sound->samples.isEmpty())
            return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const QAudioFormat format = audioFormatOf(*sound);
        if (device.isNull() || !device.isFormatSupported(format))
            return;
        m_buffer = std::make_unique<QBuffer>();
        m_buffer->setData(waveSilence(*sound, kLeadingSilenceSeconds) + sound->samples +
                          waveSilence(*sound, kTrailingSilenceSeconds));
        m_buffer->open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(device, format);
        QAudioSink *sink = m_sink.get();
        // Once the device has taken everything, the stream is let go.
        QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
            if (state == QAudio::IdleState)
                sink->stop();
        });
        sink->start(m_buffer.get());
    }

private:
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace
} // namespace pluvarin

extern "C" Q_DECL_EXPORT pluvarin::SoundEffectPlayer *pluvarin_make_sound_effect_player() {
    return new pluvarin::QtSoundEffectPlayer;
}

extern "C" Q_DECL_EXPORT const char *pluvarin_module_version() {
    return pluvarin::kModuleVersion;
}
