/*
 * Turns the program's arguments into a CommandLine and answers the command lines that need no
 * window. parseCommandLine walks the arguments once. It returns early on help, version or a
 * refusal, and otherwise records at most one folder, made absolute against the given current
 * folder. answerWithoutWindow then prints the help, the version or the refusal with the usage
 * line, and picks the exit status. Run is left to the caller.
 */
#include "app/command_line.h"

#include <QDir>

namespace pluvarin {

namespace {

// Builds a Fail result that carries only the reason; the folder stays empty.
CommandLine refused(const QString &reason) {
    return CommandLine{CommandLine::Action::Fail, QString(), reason};
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments, const QString &currentFolder) {
    CommandLine commandLine;
    // Once "--" is seen, every later argument, even "--help" or "-x", is taken as a folder name.
    bool optionsEnded = false;
    bool folderGiven = false;
    for (const QString &argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Help and version return at once, so anything after them is never checked, but a refusal
        // met earlier still wins: "-x --help" fails on "-x".
        if (!optionsEnded &&
            (argument == QLatin1String("--help") || argument == QLatin1String("-h")))
            return CommandLine{CommandLine::Action::ShowHelp, QString(), QString()};
        if (!optionsEnded && argument == QLatin1String("--version"))
            return CommandLine{CommandLine::Action::ShowVersion, QString(), QString()};
        // A lone "-" is a name, as it is for most programs that take folders.
        if (!optionsEnded && argument.startsWith(u'-') && argument.size() > 1)
            return refused(QStringLiteral("opción desconocida: «%1»").arg(argument));
        // A second folder is refused even after "--": "a -- b" fails on "b".
        if (folderGiven)
            return refused(
                QStringLiteral("sobra el argumento «%1»: se abre una sola carpeta").arg(argument));
        // An empty name would otherwise turn into the current folder.
        if (argument.isEmpty())
            return refused(QStringLiteral("el nombre de la carpeta está vacío"));
        // Example: currentFolder "/home/ana" and argument "../notas/" give "/home/notas" once
        // cleanPath has removed the ".." and the trailing slash.
        commandLine.libraryFolder = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(argument));
        folderGiven = true;
    }
    // With no arguments this is Run with an empty folder, which the caller reads as the program's
    // own folder.
    return commandLine;
}

QString usageLine() {
    return QStringLiteral("Uso: pluvarin [--help] [--version] [CARPETA]\n");
}

QString helpText() {
    return QStringLiteral(
        "Uso: pluvarin [OPCIÓN]... [CARPETA]\n"
        "Lector de resúmenes de estudio.\n"
        "\n"
        "Muestra los resúmenes de CARPETA/Resumenes: una carpeta por asignatura y,\n"
        "dentro de cada una, una carpeta por tema con los resúmenes (.txt o .rtf).\n"
        "Las palabras se buscan en CARPETA/enciclopedia, CARPETA/imagenes y\n"
        "CARPETA/sonidospalabras; la que falte en CARPETA se toma, entera, de las\n"
        "que acompañan al programa. Sin CARPETA se abre la biblioteca que\n"
        "acompaña al programa.\n"
        "\n"
        "Opciones:\n"
        "  -h, --help     muestra esta ayuda y termina\n"
        "      --version  muestra la versión y termina\n"
        "\n"
        "Estado de salida:\n"
        "  0  si todo ha ido bien\n"
        "  1  si CARPETA no tiene la carpeta Resumenes\n"
        "  2  si la línea de órdenes no es correcta\n");
}

QString versionText() {
    return QStringLiteral("pluvarin " PLUVARIN_VERSION "\n"
                          "Copyright (c) 2026 Los autores de Pluvarin\n"
                          "Licencia MIT: es software libre; puede modificarlo y redistribuirlo.\n"
                          "No hay NINGUNA GARANTÍA, hasta donde lo permite la ley.\n");
}

std::optional<int> answerWithoutWindow(const CommandLine &commandLine, std::ostream &out,
                                       std::ostream &err) {
    switch (commandLine.action) {
    case CommandLine::Action::Run:
        return std::nullopt;
    case CommandLine::Action::ShowHelp:
        out << helpText().toStdString();
        return 0;
    case CommandLine::Action::ShowVersion:
        out << versionText().toStdString();
        return 0;
    case CommandLine::Action::Fail:
        // The reason and the usage line go to err, never to out, and the status is
        // kUsageErrorStatus.
        err << (QStringLiteral("pluvarin: ") + commandLine.error + u'\n' + usageLine())
                   .toStdString();
        return kUsageErrorStatus;
    }
    // Reached for actions the switch does not list, such as Search; returning nothing lets the
    // caller go on.
    return std::nullopt;
}

} // namespace pluvarin
