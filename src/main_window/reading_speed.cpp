/*
 * Maps speeds to their names and back by a linear search of kReadingSpeeds, falling back to Normal
 * in both directions.
 */
#include "main_window/reading_speed.h"

namespace pluvarin {

ReadingSpeed readingSpeedNamed(const QString &name) {
    for (const ReadingSpeedChoice &choice : kReadingSpeeds) {
        if (name == QStringView(choice.name))
            return choice.speed;
    }
    return ReadingSpeed::Normal;
}

const ReadingSpeedChoice &readingSpeedChoice(ReadingSpeed speed) {
    for (const ReadingSpeedChoice &choice : kReadingSpeeds) {
        if (choice.speed == speed)
            return choice;
    }
    // Index 1 is the Normal entry.
    return kReadingSpeeds[1];
}

} // namespace pluvarin
