/*
 * Runs the library search in two ways: as a function writing to string streams, and as the built
 * program started with --buscar. A temporary library holds one plain-text note and one RTF note
 * under Resumenes, and a second temporary tree serves as the index cache. Statuses distinguish
 * found, nothing found and error. Each result is printed on its own line as the note's path under
 * Resumenes, a tab, and the note's text.
 */
#include "app/library_search_command.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <sstream>

namespace pluvarin {
namespace {

using testing::TempTree;

class LibrarySearchCommand : public ::testing::Test {
protected:
    // This note breaks its line with a carriage return and a line feed, which the printed result
    // must turn into a single space.
    void SetUp() override {
        library.addFile(QStringLiteral("Resumenes/Lengua/Tema 1/acentos.txt"),
                        "Una palabra esdr\xC3\xBAjula\r\nlleva tilde.\n");
        library.addFile(QStringLiteral("Resumenes/Lengua/Tema 2/hiato.rtf"),
                        "{\\rtf1\\ansi El hiato y la esdr\\'fajula.\\par}");
    }
    TempTree library;
    TempTree cache;
};

TEST_F(LibrarySearchCommand, PrintsOneLinePerNoteAndExitsLikeGrep) {
    struct Case {
        QString notesRoot;
        QString words;
        int status;
        std::string out;
        std::string errStart;
    };
    const QString root = library.path(QStringLiteral("Resumenes"));
    // Accents and letter case are ignored: "esdrujula" finds the accented word, and "ESDRUJ", only
    // the start of a word, still finds something, though its lines are not checked. A lone quote
    // mark finds nothing rather than failing. A notes root that does not exist is an error named
    // on standard error.
    const Case cases[] = {
        {root, QStringLiteral("hiato esdrujula"), kSearchFoundStatus,
         "Lengua/Tema 2/hiato.rtf\tEl hiato y la esdrújula.\n", ""},
        {root, QStringLiteral("ESDRUJ"), kSearchFoundStatus, "", ""},
        {root, QStringLiteral("ornitorrinco"), kSearchNothingStatus, "", ""},
        {root, QStringLiteral("\""), kSearchNothingStatus, "", ""},
        {library.path(QStringLiteral("Otra/Resumenes")), QStringLiteral("hiato"),
         kSearchErrorStatus, "", "pluvarin: no se encuentra la carpeta "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.words.toStdString());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runLibrarySearch(c.notesRoot, c.words, out, err, cache.root()), c.status);
        EXPECT_EQ(err.str().substr(0, c.errStart.size()), c.errStart);
        EXPECT_EQ(err.str().empty(), c.errStart.empty());
        // A found row with an empty expected output checks only the status; every other row must
        // print exactly the expected text.
        if (c.status != kSearchFoundStatus || !c.out.empty()) {
            EXPECT_EQ(out.str(), c.out);
        }
    }
    // Both notes, each on one line: a line break in a note never splits a result.
    std::ostringstream out;
    std::ostringstream err;
    runLibrarySearch(root, QStringLiteral("esdrujula"), out, err, cache.root());
    const QStringList lines = QString::fromStdString(out.str()).split(u'\n', Qt::SkipEmptyParts);
    // Two lines, because the word is in both notes.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.contains(
        QStringLiteral("Lengua/Tema 1/acentos.txt\tUna palabra esdrújula lleva tilde.")));
}

// The real program: no window is built (a platform that does not exist would
// stop any program that made one), the index is written to the user's cache.
TEST_F(LibrarySearchCommand, TheProgramSearchesWithoutAWindow) {
    struct Case {
        QStringList arguments;
        int status;
        QString outPart;
        QString errPart;
    };
    // The folder argument is the library, whose Resumenes subfolder holds the notes, so a missing
    // library is reported by its Resumenes path. The cache tree has no Resumenes and fails the
    // same way. The process exits with 0 when something is found, 1 when nothing is found and 2 on
    // an error.
    const Case cases[] = {
        {{"--buscar", "esdrujula", library.root()}, 0, "Lengua/Tema 1/acentos.txt\t", ""},
        {{library.root(), "--buscar", "ornitorrinco"}, 1, "", ""},
        {{"--buscar", "hiato", library.path(QStringLiteral("no-existe"))},
         2,
         "",
         library.path(QStringLiteral("no-existe/Resumenes"))},
        {{"--buscar", "hiato", cache.root()}, 2, "", cache.path(QStringLiteral("Resumenes"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("ninguna"));
        environment.remove(QStringLiteral("DISPLAY"));
        // Pointing the cache home into the temporary tree puts the written index where the check
        // after the loop looks, instead of in the user's real cache.
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path(QStringLiteral("xdg")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PLUVARIN_PROGRAM_DIR "/pluvarin"), c.arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.status);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(out.isEmpty(), c.outPart.isEmpty()) << out.toStdString();
        EXPECT_TRUE(out.contains(c.outPart)) << out.toStdString();
        EXPECT_EQ(err.isEmpty(), c.errPart.isEmpty()) << err.toStdString();
        EXPECT_TRUE(err.contains(c.errPart)) << err.toStdString();
    }
    // The index folder must exist under the redirected cache home after the runs.
    EXPECT_TRUE(QDir(cache.path(QStringLiteral("xdg/Pluvarin/indice-biblioteca"))).exists());
}

} // namespace
} // namespace pluvarin
