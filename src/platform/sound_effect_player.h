#pragma once

#include <QString>

namespace pluvarin {

// The player inside the sound module (program_modules.h). Qt Multimedia and the
// audio libraries behind it load with that module on the first sound, so a run
// without sounds never pays for them at start-up.
class SoundEffectPlayer {
public:
    virtual ~SoundEffectPlayer() = default;
    // Stops the sound playing, if any.
    virtual void stop() = 0;
    // Plays the file at this path as stored on disk, without waiting; it stops
    // the sound before. A file it cannot decode or a machine without a sound
    // device plays nothing and reports nothing.
    virtual void play(const QString &storedPath) = 0;
};

using MakeSoundEffectPlayer = SoundEffectPlayer *(*)();

} // namespace pluvarin
