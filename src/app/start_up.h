#pragma once

#include "main_window/form1.h"
#include "platform/qt_services.h"
#include "shared/module1.h"

#include <QString>
#include <memory>
#include <optional>

class QApplication;

namespace pluvarin {

// On a Wayland session, unless the user chose a platform, asks Qt for X11
// (XWayland) first: Wayland does not let a program place its own windows.
// Wayland itself comes second, for a session without XWayland. Runs before
// the application object exists.
void choosePlatformBeforeApplication();

// Spanish texts for Qt's own dialogs, and the program's icon theme as the
// fallback of the desktop's.
void prepareApplication(QApplication &application);

// Everything the program holds for its whole run: the services, the look-up
// values and the main window.
class Program final {
    Q_DISABLE_COPY_MOVE(Program)

public:
    // The notes library and the media are read from the library folder, the
    // program folder's own when none is given; the modules and the background
    // tile always come from the program folder.
    explicit Program(const QString &programFolder, const QString &libraryFolder = QString());
    ~Program();

    // Creates the main window and runs its start-up; nothing when it may be shown.
    [[nodiscard]] std::optional<StartUpFailure> start();
    Form1 &mainWindow() { return *m_form1; }

private:
    QString m_programFolder;
    QString m_libraryFolder;
    // The sound, print and speech modules sit in the program folder.
    QtSoundPlayer m_sound{m_programFolder};
    QtOutsideEditor m_editor;
    QtPrinter m_printer{m_programFolder};
    QtQuestions m_questions;
    QtQuitter m_quitter;
    QtSpeech m_speech{m_programFolder};
    Services m_services{m_sound, m_editor, m_printer, m_questions, m_quitter, m_speech};
    Module1 m_module1;
    std::unique_ptr<Form1> m_form1;
};

// Tells the user why the program cannot start: on standard error and in a message box.
void reportStartUpFailure(const StartUpFailure &failure);

// The name of the desktop entry and of the window class, which the desktop uses
// to match the window with the entry's name and icon.
inline constexpr char kDesktopFileName[] = "org.pluvarin.Pluvarin";
inline constexpr char kWindowClass[] = "Pluvarin";

// The whole program: start-up from the program's own folder, or from the library
// folder the student named, then the event loop.
int runProgram(QApplication &application, const QString &libraryFolder = QString());

} // namespace pluvarin
