#pragma once

#include <QString>
#include <functional>

namespace pluvarin {

// The voice inside the speech module (program_modules.h). It is made, used and
// destroyed in one thread with an event loop; its state handler runs in that thread.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Speaks the text, stopping what it was speaking.
    virtual void say(const QString &text) = 0;
    virtual void stop() = 0;
    // From -1 (slowest) through 0 (the voice's own) to 1 (fastest).
    virtual void setRate(double rate) = 0;
    // Runs with true when the voice starts speaking and with false when it
    // falls silent (the text spoken whole, stopped or failed).
    virtual void setSpeakingHandler(std::function<void(bool speaking)> handler) = 0;
};

// Null when no Spanish voice can speak: no speech service, no engine, or
// voices of other languages only.
using MakeSpeechEngine = SpeechEngine *(*)();

} // namespace pluvarin
