/*
 * Checks parseCommandLine and answerWithoutWindow against tables of argument lists. Each row is
 * parsed against a fixed current folder, and its action, library folder, search words and error
 * text are compared. The parsed CommandLine is then passed to answerWithoutWindow, which is
 * checked for the exit status it returns and for which of the two streams it writes to. A refusal
 * must end with usageLine. Every failing expectation is tagged with the row's arguments joined by
 * spaces, so the failing row can be found.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sstream>

namespace pluvarin {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ReadsTheFolderAndTheOptions) {
    struct Case {
        QStringList arguments;
        Action action;
        QString libraryFolder;
        QString errorPart;
    };
    // Relative arguments are resolved against this folder. "MisResumenes/" becomes
    // "/home/ana/MisResumenes" without the trailing slash, and "../luis/Mis Resúmenes" climbs to
    // "/home/luis/Mis Resúmenes".
    const QString here = QStringLiteral("/home/ana");
    // "--" ends the options, so "--raro" and "--help" after it are folder names, and "-" alone is
    // a folder too. --help or --version wins over a folder, but an unknown option seen first fails
    // before a later --help is read. A second folder fails and names that folder. An empty
    // argument fails with "vacío", and Qt's own "-platform" is refused like any unknown option.
    const Case cases[] = {
        {{}, Action::Run, QString(), QString()},
        {{"MisResumenes"}, Action::Run, "/home/ana/MisResumenes", QString()},
        {{"MisResumenes/"}, Action::Run, "/home/ana/MisResumenes", QString()},
        {{"../luis/Mis Resúmenes"}, Action::Run, "/home/luis/Mis Resúmenes", QString()},
        {{"/srv/clase"}, Action::Run, "/srv/clase", QString()},
        {{"."}, Action::Run, "/home/ana", QString()},
        {{"-"}, Action::Run, "/home/ana/-", QString()},
        {{"--", "--raro"}, Action::Run, "/home/ana/--raro", QString()},
        {{"--help"}, Action::ShowHelp, QString(), QString()},
        {{"-h"}, Action::ShowHelp, QString(), QString()},
        {{"carpeta", "--version"}, Action::ShowVersion, QString(), QString()},
        {{"--version", "--raro"}, Action::ShowVersion, QString(), QString()},
        {{"--", "--help"}, Action::Run, "/home/ana/--help", QString()},
        {{"--raro"}, Action::Fail, QString(), "«--raro»"},
        {{"-platform", "xcb"}, Action::Fail, QString(), "«-platform»"},
        {{"--raro", "--help"}, Action::Fail, QString(), "«--raro»"},
        {{"uno", "dos"}, Action::Fail, QString(), "«dos»"},
        {{"--", "uno", "dos"}, Action::Fail, QString(), "«dos»"},
        {{""}, Action::Fail, QString(), "vacío"},
    };
    for (const Case &c : cases) {
        const CommandLine parsed = parseCommandLine(c.arguments, here);
        const std::string row = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(parsed.action, c.action) << row;
        EXPECT_EQ(parsed.libraryFolder, c.libraryFolder) << row;
        // The expected part only needs to appear inside the message, so the wording around the
        // quoted argument can change. An empty expected part requires no error at all.
        if (c.errorPart.isEmpty())
            EXPECT_TRUE(parsed.error.isEmpty()) << row;
        else
            EXPECT_TRUE(parsed.error.contains(c.errorPart))
                << row << ": " << parsed.error.toStdString();
    }
}

TEST(CommandLine, ReadsTheWordsToSearchForWhateverTheyLookLike) {
    struct Case {
        QStringList arguments;
        Action action;
        QString words;
        QString libraryFolder;
    };
    // The argument after --buscar is taken whole as the words, even when it looks like an option
    // or is empty, and a folder may come before or after it. --buscar with nothing after it, or
    // given twice, fails. After "--" it is only a folder name.
    const Case cases[] = {
        {{"--buscar", "célula"}, Action::Search, "célula", QString()},
        {{"--buscar", "ley de Ohm", "clase"}, Action::Search, "ley de Ohm", "/home/ana/clase"},
        {{"clase", "--buscar", "-x"}, Action::Search, "-x", "/home/ana/clase"},
        {{"--buscar", "--help"}, Action::Search, "--help", QString()},
        {{"--buscar", ""}, Action::Search, "", QString()},
        {{"--buscar"}, Action::Fail, QString(), QString()},
        {{"--buscar", "a", "--buscar", "b"}, Action::Fail, QString(), QString()},
        {{"--", "--buscar"}, Action::Run, QString(), "/home/ana/--buscar"},
    };
    for (const Case &c : cases) {
        const CommandLine parsed = parseCommandLine(c.arguments, QStringLiteral("/home/ana"));
        const std::string row = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(parsed.action, c.action) << row;
        EXPECT_EQ(parsed.searchWords, c.words) << row;
        EXPECT_EQ(parsed.libraryFolder, c.libraryFolder) << row;
        // Every failure in this table must name --buscar in its message, and no success may.
        EXPECT_EQ(parsed.error.contains(QLatin1String("--buscar")), c.action == Action::Fail)
            << row;
    }
}

TEST(CommandLine, AnswersWithoutAWindowOnTheRightStreamAndStatus) {
    struct Case {
        QStringList arguments;
        std::optional<int> status;
        std::string outStart;
        std::string errStart;
    };
    // A nullopt row needs the window or the search, so nothing is written and no status is
    // returned. Help and version go to standard output with status 0. Bad use goes to standard
    // error with status 2, starting with "pluvarin: ".
    const Case cases[] = {
        {{"carpeta"}, std::nullopt, "", ""},
        {{"--buscar", "x"}, std::nullopt, "", ""},
        {{"--buscar"}, 2, "", "pluvarin: falta lo que se busca tras --buscar\n"},
        {{"--help"}, 0, "Uso: pluvarin [OPCIÓN]... [CARPETA]\n", ""},
        {{"--version"}, 0, "pluvarin " PLUVARIN_VERSION "\n", ""},
        {{"--raro"}, 2, "", "pluvarin: opción desconocida: «--raro»\n"},
    };
    for (const Case &c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        const std::optional<int> status =
            answerWithoutWindow(parseCommandLine(c.arguments, QStringLiteral("/")), out, err);
        const std::string row = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(status, c.status) << row;
        // Only the start of each stream is compared, so the help text can grow. The emptiness
        // check makes a stream that is expected to stay silent really stay silent.
        EXPECT_EQ(out.str().substr(0, c.outStart.size()), c.outStart) << row;
        EXPECT_EQ(out.str().empty(), c.outStart.empty()) << row;
        EXPECT_EQ(err.str().substr(0, c.errStart.size()), c.errStart) << row;
        EXPECT_EQ(err.str().empty(), c.errStart.empty()) << row;
    }
}

TEST(CommandLine, ARefusalEndsWithTheOneLineUsage) {
    std::ostringstream out;
    std::ostringstream err;
    (void)answerWithoutWindow(
        parseCommandLine({QStringLiteral("uno"), QStringLiteral("dos")}, QStringLiteral("/")), out,
        err);
    const QString text = QString::fromStdString(err.str());
    // Exactly two line breaks: one ends the error message and one ends the usage line after it.
    EXPECT_EQ(text.count(u'\n'), 2);
    EXPECT_TRUE(text.endsWith(usageLine()));
    EXPECT_EQ(usageLine().count(u'\n'), 1);
}

} // namespace
} // namespace pluvarin
