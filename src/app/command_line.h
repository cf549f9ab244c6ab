#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>

namespace pluvarin {

// What the student asked for on the command line: `pluvarin [CARPETA]`, or
// `pluvarin --buscar PALABRAS [CARPETA]`.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Search, Fail };

    Action action = Action::Run;
    // Absolute folder that holds Resumenes/ and the media folders; empty when the
    // program's own folder holds them.
    QString libraryFolder;
    // Why the command line was refused (Fail only), one line in Spanish.
    QString error;
    // The words to look for in the whole library (Search only).
    QString searchWords;
};

// Reads the arguments that follow the program name. A relative CARPETA is taken
// from the current folder. The first --help or --version wins over what follows;
// "--" ends the options, so that a folder whose name starts with "-" can be given.
CommandLine parseCommandLine(const QStringList &arguments, const QString &currentFolder);

// The texts the program prints without opening a window, each ending in a newline.
QString usageLine();
QString helpText();
QString versionText();

// Exit status of a command line refused before start-up.
inline constexpr int kUsageErrorStatus = 2;

// Answers a command line that opens no window: the help or the version on `out`,
// the reason and the usage line on `err`. Returns the exit status, or nothing when
// the program should start or search.
std::optional<int> answerWithoutWindow(const CommandLine &commandLine, std::ostream &out,
                                       std::ostream &err);

} // namespace pluvarin
