#include "app/command_line.h"
#include "app/start_up.h"

#include <QApplication>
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

    pluvarin::choosePlatformBeforeApplication();
    // Qt sees only the program name, so that a folder is never read as one of its options.
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    return pluvarin::runProgram(application, commandLine.libraryFolder);
}
