/*
 * Tests parseWave and waveSilence using wave files assembled byte by byte by small helpers, with
 * every value written little-endian as RIFF requires. The first test covers the integer and float
 * layouts that are accepted, the second covers inputs that are rejected, and the third covers the
 * size and byte value of silence.
 */
#include "platform/wave_file.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

QByteArray little16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}
QByteArray little32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A declared size of 0 means the body's real size; any other value is written as given, which lets
// a chunk claim more bytes than follow it.
QByteArray chunk(const char *id, const QByteArray &body, quint32 declared = 0) {
    return QByteArray(id) + little32(declared ? declared : quint32(body.size())) + body;
}

// The block size is one frame in bytes: two channels of 16 bits give 4, and the byte rate is the
// rate times that, for example 44100 × 4 = 176400.
QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    const quint16 block = quint16(channels * bits / 8);
    return little16(tag) + little16(channels) + little32(rate) + little32(rate * block) +
           little16(block) + little16(bits);
}

// The RIFF size counts the four bytes of WAVE plus the chunks.
QByteArray wave(const QByteArray &chunks) {
    return "RIFF" + little32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(WaveFile, ReadsThePcmAndFloatFormatsItCanPlay) {
    const QByteArray sixBytes("\x01\x02\x03\x04\x05\x06", 6);
    // Extensible header: tag 0xFFFE, then 22 extra bytes holding 32 valid bits, channel mask 4,
    // and a 16-byte subformat whose first two bytes carry 3, the IEEE float tag.
    QByteArray extensible = format(0xFFFE, 1, 8000, 32) + little16(22) + little16(32) +
                            little32(4) + little16(3) + QByteArray(14, '\0');
    const struct {
        const char *name;
        QByteArray bytes;
        WaveSound::Format format;
        int channels;
        QByteArray samples;
    } cases[] = {
        {"8-bit mono, a list chunk and an odd chunk padded",
         wave(chunk("LIST", "abc") + '\0' + chunk("fmt ", format(1, 1, 11025, 8)) +
              chunk("data", sixBytes)),
         WaveSound::Format::UInt8, 1, sixBytes},
        {"16-bit stereo keeps whole frames",
         wave(chunk("fmt ", format(1, 2, 44100, 16)) + chunk("data", sixBytes)),
         WaveSound::Format::Int16, 2, sixBytes.left(4)},
        {"float in the extensible header",
         wave(chunk("fmt ", extensible) + chunk("data", sixBytes.left(4))),
         WaveSound::Format::Float, 1, sixBytes.left(4)},
        {"a data chunk longer than the file keeps what is there",
         wave(chunk("fmt ", format(1, 1, 22050, 16)) + chunk("data", sixBytes, 0xFFFFFFF0)),
         WaveSound::Format::Int16, 1, sixBytes},
    };
    // Frames of 4 bytes (16-bit stereo) cut the six data bytes to four, while a declared data size
    // past the file's end keeps the six bytes that are present.
    for (const auto &c : cases) {
        const std::optional<WaveSound> sound = parseWave(c.bytes);
        ASSERT_TRUE(sound.has_value()) << c.name;
        EXPECT_EQ(sound->format, c.format) << c.name;
        EXPECT_EQ(sound->channels, c.channels) << c.name;
        EXPECT_EQ(sound->samples, c.samples) << c.name;
    }
}

TEST(WaveFile, AnythingElseGivesNothing) {
    const QByteArray data = chunk("data", QByteArray(8, '\0'));
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", "RIFX" + little32(4) + "WAVE"},
        {"ADPCM", wave(chunk("fmt ", format(2, 1, 8000, 4)) + data)},
        {"24-bit", wave(chunk("fmt ", format(1, 1, 8000, 24)) + data)},
        {"no channels", wave(chunk("fmt ", format(1, 0, 8000, 16)) + data)},
        {"absurd rate", wave(chunk("fmt ", format(1, 1, 0xFFFFFFFF, 16)) + data)},
        {"data before format", wave(data + chunk("fmt ", format(1, 1, 8000, 16)))},
        {"no data", wave(chunk("fmt ", format(1, 1, 8000, 16)))},
        {"short format", wave(chunk("fmt ", QByteArray(10, '\1')) + data)},
        {"chunk sizes past the end", wave(chunk("junk", "x", 0xFFFFFFFF))},
    };
    // Each case must give an empty optional, whatever part of the input departs from an accepted
    // layout.
    for (const auto &c : cases)
        EXPECT_FALSE(parseWave(c.bytes).has_value()) << c.name;
}

TEST(WaveFile, SilenceIsInTheSoundsOwnFormat) {
    const WaveSound eightBit{8000, 2, WaveSound::Format::UInt8, {}};
    // 8000 a second for half a second is 4000 frames of two one-byte samples, which makes 8000
    // bytes, each 0x80, the unsigned 8-bit midpoint.
    EXPECT_EQ(waveSilence(eightBit, 0.5), QByteArray(8000, '\x80'));
    const WaveSound floats{1000, 1, WaveSound::Format::Float, {}};
    // 1000 a second for a quarter second is 250 frames of one 4-byte float, which makes 1000 zero
    // bytes.
    EXPECT_EQ(waveSilence(floats, 0.25), QByteArray(1000, '\0'));
}

} // namespace
} // namespace pluvarin
