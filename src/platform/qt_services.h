#pragma once

#include "platform/services.h"

#include <QString>
#include <memory>

class QMessageBox;
class QSoundEffect;
class QWidget;

namespace pluvarin {

// The program's title, the caption of its questions.
QString programTitle();

// Plays through one QSoundEffect, so a new sound stops the one playing. A
// missing file, a file it cannot decode or a machine without a sound device
// plays nothing and reports nothing.
class QtSoundPlayer final : public SoundPlayer {
    Q_DISABLE_COPY_MOVE(QtSoundPlayer)

public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString &wavPath) override;

private:
    // Made at the first sound, so a run without sounds never opens the audio device.
    std::unique_ptr<QSoundEffect> m_effect;
};

// Windows: notepad.exe for plain text, write.exe for the rest, the path as one
// argument. Elsewhere: the desktop's default application for the file (the
// path resolved ignoring letter case first; a missing file opens nothing).
// Never through a shell; the program neither waits for the editor nor watches it.
class QtOutsideEditor final : public OutsideEditor {
    Q_DISABLE_COPY_MOVE(QtOutsideEditor)

public:
    QtOutsideEditor() = default;
    void open(Kind kind, const QString &absolutePath) override;
};

// Prints on the system's default printer; with none, nothing happens and no message shows.
class QtPrinter final : public Printer {
    Q_DISABLE_COPY_MOVE(QtPrinter)

public:
    QtPrinter() = default;
    void print(const QTextDocument &document) override;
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
