/*
 * Parses RIFF/WAVE bytes into a WaveSound by walking the chunks in order. A fmt chunk sets the
 * rate, the channels and the sample format, and the first data chunk after it gives whole frames
 * and ends the walk. The helpers read little-endian fields and map the format tag and bit depth to
 * the four formats. waveSilence uses the same sample widths to size its silence.
 */
#include "platform/wave_file.h"

#include <QtEndian>

namespace pluvarin {
namespace {

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
constexpr quint16 kExtensible = 0xFFFE;

quint16 little16(const char *at) {
    return qFromLittleEndian<quint16>(at);
}
quint32 little32(const char *at) {
    return qFromLittleEndian<quint32>(at);
}

int bytesPerSample(WaveSound::Format format) {
    switch (format) {
    case WaveSound::Format::UInt8:
        return 1;
    case WaveSound::Format::Int16:
        return 2;
    case WaveSound::Format::Int32:
    case WaveSound::Format::Float:
        return 4;
    }
    // This is reached only for a value outside the enum's cases, which is treated as 16-bit.
    return 2;
}

std::optional<WaveSound::Format> formatOf(quint16 tag, quint16 bits) {
    // Float is accepted only at 32 bits, and any tag other than PCM is refused.
    if (tag == kFloat && bits == 32)
        return WaveSound::Format::Float;
    if (tag != kPcm)
        return std::nullopt;
    switch (bits) {
    case 8:
        return WaveSound::Format::UInt8;
    case 16:
        return WaveSound::Format::Int16;
    case 32:
        return WaveSound::Format::Int32;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<WaveSound> parseWave(const QByteArray &bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WaveSound> sound;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        // The size is read into 64 bits, so adding the pad byte further down cannot overflow.
        const qint64 declared = little32(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        // The size is clamped to the bytes that remain: a declared 1000 with 600 bytes left gives
        // 600.
        const qsizetype size = qsizetype(std::min<qint64>(declared, bytes.size() - body));
        if (id == "fmt " && size >= 16) {
            const char *fmt = bytes.constData() + body;
            quint16 tag = little16(fmt);
            const quint16 bits = little16(fmt + 14);
            // The extensible header names the real encoding in its sub-format's first two bytes.
            if (tag == kExtensible && size >= 26)
                tag = little16(fmt + 24);
            const std::optional<WaveSound::Format> format = formatOf(tag, bits);
            const int channels = little16(fmt + 2);
            const qint64 rate = little32(fmt + 4);
            // Every field is checked before the sound exists. A later fmt chunk overwrites an
            // earlier one.
            if (!format || channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
                return std::nullopt;
            sound = WaveSound{int(rate), channels, *format, {}};
        } else if (id == "data") {
            // A data chunk that comes before any fmt chunk cannot be read, so the file is refused.
            if (!sound)
                return std::nullopt;
            const qsizetype frame = qsizetype(sound->channels) * bytesPerSample(sound->format);
            // A trailing partial frame is dropped: 2 channels of Int16 make 4-byte frames, so a
            // 1002-byte body keeps 1000.
            sound->samples = bytes.mid(body, size - size % frame);
            return sound;
        }
        // Chunks are padded to an even length.
        at = body + qsizetype(std::min<qint64>(declared + (declared & 1), bytes.size()));
    }
    return std::nullopt;
}

QByteArray waveSilence(const WaveSound &sound, double seconds) {
    // Frames truncate toward zero: 0.5 s at 22050 Hz gives 11025 frames.
    const qsizetype frames = qsizetype(sound.sampleRate * seconds);
    const qsizetype size = frames * sound.channels * bytesPerSample(sound.format);
    // Unsigned 8-bit silence is the midpoint 0x80. Signed and float samples are silent as zero
    // bytes.
    return QByteArray(size, sound.format == WaveSound::Format::UInt8 ? '\x80' : '\0');
}

} // namespace pluvarin
