#pragma once

#include <QString>
#include <optional>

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
};

} // namespace pluvarin
