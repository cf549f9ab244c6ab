#pragma once

#include "platform/program_modules.h"
#include "platform/services.h"
#include "platform/sound_effect_player.h"

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace pluvarin {

// The program's title, the caption of its questions.
QString programTitle();

// Plays WAV files whole through one audio stream, so a new sound stops the one
// playing. A missing file, a file it cannot decode or a machine without a sound
// device plays nothing and reports nothing. The player lives in the sound
// module, loaded from the module folder on the first sound of an existing
// file; without a loadable module nothing ever plays.
class QtSoundPlayer final : public SoundPlayer {
    Q_DISABLE_COPY_MOVE(QtSoundPlayer)

public:
    // The folder that holds the sound module: the program folder.
    explicit QtSoundPlayer(const QString &moduleFolder);
    ~QtSoundPlayer() override;
    void play(const QString &wavPath) override;
    void stop() override;
    // True once the module has been loaded and made its player.
    bool hasSoundModule() const { return m_player != nullptr; }

private:
    QString m_moduleFolder;
    // The module is looked for at the first sound of an existing file, so a
    // run without sounds loads no audio library.
    bool m_moduleTried = false;
    std::unique_ptr<SoundEffectPlayer> m_player;
};

// Speaks through the speech module, which links Qt Text to Speech and reaches
// the desktop's speech service. The module is loaded and its voice made in a
// thread of its own, at the first text (or at start), so neither loading the
// libraries nor reaching the service ever holds up a click; a text given
// meanwhile is spoken once the voice is ready, unless a newer one replaced it.
// Without the module, the service or a Spanish voice, speech is off.
class QtSpeech final : public Speech {
    Q_DISABLE_COPY_MOVE(QtSpeech)

public:
    // The folder that holds the speech module: the program folder. A folder
    // without it makes speech off at once.
    explicit QtSpeech(const QString &moduleFolder);
    ~QtSpeech() override;
    void speak(const QString &text, std::function<void()> whenSpoken = {}) override;
    void stop() override;
    void setRate(double rate) override;
    bool isOff() const override;
    void whenOff(std::function<void()> handler) override;

    // Makes the voice now, in the background, before the first text.
    void start();
    // True once the module is loaded and has a Spanish voice.
    bool isOn() const;
    // Runs each time the voice starts speaking a text.
    void whenSpeaking(std::function<void()> handler);

private:
    class Private;
    std::unique_ptr<Private> d;
};

// Windows: notepad.exe for plain text, write.exe for the rest, the path as one
// argument. Elsewhere: the desktop's default application for the file (the
// path resolved ignoring letter case first; a missing file opens nothing),
// when xdg-open exists and xdg-mime names a program registered for its type.
// Never through a shell; the program neither waits for the editor nor watches it.
class QtOutsideEditor final : public OutsideEditor {
    Q_DISABLE_COPY_MOVE(QtOutsideEditor)

public:
    QtOutsideEditor() = default;
    std::optional<NoProgram> open(Kind kind, const QString &absolutePath) override;
};

// Prints through Qt's print dialog (Spanish with Qt's translations), over the
// active window. The printing lives in the print module, loaded from the
// module folder at the first print; without a loadable module nothing prints
// and printing fails.
class QtPrinter final : public Printer {
    Q_DISABLE_COPY_MOVE(QtPrinter)

public:
    // The folder that holds the print module: the program folder.
    explicit QtPrinter(const QString &moduleFolder);
    Outcome print(const QTextDocument &wholeNote, const QTextDocument *selection) override;
    // True once the module has been loaded.
    bool hasPrintModule() const { return m_print != nullptr; }

private:
    QString m_moduleFolder;
    bool m_moduleTried = false;
    PrintWithDialog m_print = nullptr;
};

// The question box: Yes and No, Yes the default, no icon, the program's title
// as caption; the button texts are Qt's, Spanish once installSpanishTranslations ran.
std::unique_ptr<QMessageBox> makeYesNoBox(const QString &question, QWidget *parent = nullptr);

// Asks modally over the active window.
class QtQuestions final : public Questions {
    Q_DISABLE_COPY_MOVE(QtQuestions)

public:
    QtQuestions() = default;
    bool askYesNo(const QString &question) override;
    void tell(const QString &message) override;
};

// Marks the program as quitting, closes every top-level window (the main
// window's close handler sees isQuitting and does not ask) and leaves the event loop.
class QtQuitter final : public Quitter {
    Q_DISABLE_COPY_MOVE(QtQuitter)

public:
    QtQuitter() = default;
    void quitNow() override;
    bool isQuitting() const override { return m_quitting; }

private:
    bool m_quitting = false;
};

} // namespace pluvarin
