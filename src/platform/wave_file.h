#pragma once

#include <QByteArray>
#include <optional>

namespace pluvarin {

// The samples of a WAV file and how to play them.
struct WaveSound {
    enum class Format { UInt8, Int16, Int32, Float };
    int sampleRate = 0;
    int channels = 0;
    Format format = Format::Int16;
    // Interleaved samples, whole frames only.
    QByteArray samples;
};

// The largest WAV file the program reads: a few minutes of CD sound.
inline constexpr qint64 kLargestWaveFile = 64 * 1024 * 1024;

// Reads uncompressed PCM (8-bit unsigned, 16 and 32-bit signed) and 32-bit
// float WAV data, plain or in the extensible header. Chunks are walked by their
// sizes, bounded by the bytes given: a data chunk longer than the file keeps
// what is there. Nothing for anything else (another encoding, no format or no
// data chunk, no channels, an absurd rate).
std::optional<WaveSound> parseWave(const QByteArray &bytes);

// Frames of silence in the sound's own format, for the given seconds.
QByteArray waveSilence(const WaveSound &sound, double seconds);

} // namespace pluvarin
