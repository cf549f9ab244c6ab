#include "app/command_line.h"
#include "app/library_search_command.h"
#include "app/start_up.h"
#include "shared/paths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <iostream>

int main(int argc, char **argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Help, version and a wrong command line need no display.
    const pluvarin::CommandLine commandLine =
        pluvarin::parseCommandLine(arguments, QDir::currentPath());
    if (const std::optional<int> status =
            pluvarin::answerWithoutWindow(commandLine, std::cout, std::cerr))
        return *status;

    // A search from the command line builds no window: Qt Core is all it needs.
    if (commandLine.action == pluvarin::CommandLine::Action::Search) {
        int coreArgumentCount = 1;
        QCoreApplication application(coreArgumentCount, argv);
        // The same name as the window's, so both use the same index in the cache.
        QCoreApplication::setApplicationName(QLatin1String(pluvarin::kWindowClass));
        const QString libraryFolder = commandLine.libraryFolder.isEmpty()
                                          ? pluvarin::runningProgramFolder()
                                          : commandLine.libraryFolder;
        return pluvarin::runLibrarySearch(pluvarin::notesRootOf(libraryFolder),
                                          commandLine.searchWords, std::cout, std::cerr);
    }

    pluvarin::choosePlatformBeforeApplication();
    // Qt sees only the program name, so that a folder is never read as one of its options.
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    return pluvarin::runProgram(application, commandLine.libraryFolder);
}
