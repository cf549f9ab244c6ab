#pragma once

#include <QString>

class QTextDocument;

namespace pluvarin {

// Plays a WAV file without waiting; a new sound stops the one playing.
// Without a sound device nothing plays and nothing fails.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &wavPath) = 0;
};

// Opens a note in an outside program that the program neither waits for nor
// watches. The path is absolute and reaches the editor as one argument. An
// empty path starts the editor of that kind without a document where the
// platform names one (Windows), and opens nothing elsewhere.
class OutsideEditor {
public:
    enum class Kind { PlainText, RichText };
    virtual ~OutsideEditor() = default;
    virtual void open(Kind kind, const QString &absolutePath) = 0;
};

// Prints a document on the default printer; with no printer, nothing happens.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void print(const QTextDocument &document) = 0;
};

// A modal Yes/No question with Yes as the default button. True means Yes.
class Questions {
public:
    virtual ~Questions() = default;
    virtual bool askYesNo(const QString &question) = 0;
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
};

} // namespace pluvarin
