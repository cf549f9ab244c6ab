#pragma once

#include <QString>
#include <functional>
#include <optional>

class QTextDocument;

namespace pluvarin {

// Plays a WAV file without waiting; a new sound stops the one playing.
// Without a sound device nothing plays and nothing fails.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &wavPath) = 0;
    // Stops the sound playing, if any.
    virtual void stop() = 0;
};

// Speaks Spanish text through the desktop's speech service, without waiting.
// A new text stops the one being spoken. Without a service, or without a
// Spanish voice, nothing is spoken and nothing fails: speech is then off.
class Speech {
public:
    virtual ~Speech() = default;
    // Speaks the text; whenSpoken runs once the voice has spoken it whole, and
    // never when it was stopped or replaced by a newer text first.
    virtual void speak(const QString &text, std::function<void()> whenSpoken = {}) = 0;
    virtual void stop() = 0;
    // From -1 (slowest) through 0 (the voice's own) to 1 (fastest), for the
    // texts spoken from now on.
    virtual void setRate(double rate) = 0;
    // True once it is known that nothing can be spoken in this run.
    virtual bool isOff() const = 0;
    // Runs once, when speech turns out to be off (at once when it already is).
    virtual void whenOff(std::function<void()> handler) = 0;
};

// Opens a note in an outside program that the program neither waits for nor
// watches. The path is absolute and reaches the editor as one argument. An
// empty path starts the editor of that kind without a document where the
// platform names one (Windows), and opens nothing elsewhere.
// When no program is installed to open the file, open starts nothing and
// answers the kind of file it is, as the desktop names it.
class OutsideEditor {
public:
    enum class Kind { PlainText, RichText };
    struct NoProgram {
        QString fileType;
    };
    virtual ~OutsideEditor() = default;
    virtual std::optional<NoProgram> open(Kind kind, const QString &absolutePath) = 0;
};

// Prints through the platform's print dialog, where the student chooses the
// printer or a PDF file, the copies and the pages. The dialog offers the
// selection only when there is one (selection not null), and the whole note
// otherwise. Cancel prints nothing.
class Printer {
public:
    enum class Outcome { Printed, Cancelled, Failed };
    virtual ~Printer() = default;
    virtual Outcome print(const QTextDocument &wholeNote, const QTextDocument *selection) = 0;
};

// A modal Yes/No question with Yes as the default button. True means Yes.
// tell shows a modal message with one button to close it.
class Questions {
public:
    virtual ~Questions() = default;
    virtual bool askYesNo(const QString &question) = 0;
    virtual void tell(const QString &message) = 0;
};

// Ends the program at once: closes the pop-ups and leaves the event loop
// without asking again. From the call of quitNow on, isQuitting is true, so
// that the main window's close handler lets the window go without its question.
class Quitter {
public:
    virtual ~Quitter() = default;
    virtual void quitNow() = 0;
    virtual bool isQuitting() const = 0;
};

// The services a window needs, owned by main (or by a test).
struct Services {
    SoundPlayer &sound;
    OutsideEditor &editor;
    Printer &printer;
    Questions &questions;
    Quitter &quitter;
    Speech &speech;
};

} // namespace pluvarin
