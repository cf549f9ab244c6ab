#pragma once

#include <QString>
#include <array>

namespace pluvarin {

// The speaking rates the student chooses from, slowest first.
enum class ReadingSpeed { Slow, Normal, Fast };

struct ReadingSpeedChoice {
    ReadingSpeed speed;
    // The menu's text, also the value kept in the settings.
    const char16_t *name;
    // The voice's rate, from -1 (slowest) to 1 (fastest).
    double rate;
};

inline constexpr std::array<ReadingSpeedChoice, 3> kReadingSpeeds{{
    {ReadingSpeed::Slow, u"lenta", -0.4},
    {ReadingSpeed::Normal, u"normal", 0.0},
    {ReadingSpeed::Fast, u"rápida", 0.4},
}};

// The settings key of the chosen speed.
inline constexpr char kReadingSpeedKey[] = "lectura/velocidad";

// The speed a kept value names; normal for anything else (a value from
// another version, a hand-edited file).
ReadingSpeed readingSpeedNamed(const QString &name);
const ReadingSpeedChoice &readingSpeedChoice(ReadingSpeed speed);

} // namespace pluvarin
