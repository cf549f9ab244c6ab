/*
 * Tests the functions that turn a clicked word into media file paths and vet them. They cover
 * plain path joining, which words may name a file, and MediaFinder mapping a requested path to the
 * file as stored inside a media folder. They also cover mediaFoldersFor choosing, folder by
 * folder, between a library's media folders and the program's.
 */
#include "popups/media_files.h"
#include "popups/word_media.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace pluvarin::testing {
namespace {

// The word is joined as given, with its capital kept and no change of case or other cleaning.
TEST(MediaFiles, PathsArePlainJoinsOfFolderWordAndExtension) {
    const MediaPaths paths =
        mediaPathsIn(mediaFoldersIn(QStringLiteral("/p")), QStringLiteral("Célula"));
    EXPECT_EQ(paths.encyclopedia, QStringLiteral("/p/enciclopedia/Célula.txt"));
    EXPECT_EQ(paths.gif, QStringLiteral("/p/imagenes/Célula.gif"));
    EXPECT_EQ(paths.jpg, QStringLiteral("/p/imagenes/Célula.jpg"));
    EXPECT_EQ(paths.sound, QStringLiteral("/p/sonidospalabras/Célula.wav"));
}

TEST(MediaFiles, OnlyWordsThatStayInTheirFolderCanNameAFile) {
    // An empty word, brackets and a single trailing dot pass. Path separators, a name that is or
    // ends in two dots, wildcards and a NUL character are refused.
    const struct {
        QString word;
        bool usable;
    } cases[] = {
        {QStringLiteral("célula"), true},
        {QStringLiteral("(hielo)"), true},
        {QStringLiteral("x."), true},
        {QString(), true},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("x.."), false},
        {QStringLiteral("cél*la"), false},
        {QStringLiteral("cél?la"), false},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(canNameMediaFile(c.word), c.usable) << c.word.toStdString();
}

TEST(MediaFiles, FindsOnlyFilesOfTheMediaFoldersAsStored) {
    TempTree tree;
    tree.addFile(QStringLiteral("enciclopedia/Roma.txt"), "Roma");
    tree.addFile(QStringLiteral("enciclopedia/x..txt"), "x.");
    tree.addFile(QStringLiteral("fuera.txt"), "fuera");
    // A folder with a .txt name, which storedPath must not report as a file.
    tree.addFolder(QStringLiteral("enciclopedia/carpeta.txt"));
    MediaFinder finder(mediaFoldersIn(tree.root()));
    const QString folder = tree.path(QStringLiteral("enciclopedia"));
    const struct {
        QString path;
        std::optional<QString> stored;
    } cases[] = {
        {folder + QStringLiteral("/ROMA.TXT"), folder + QStringLiteral("/Roma.txt")},
        {folder + QStringLiteral("/x..txt"), folder + QStringLiteral("/x..txt")},
        {folder + QStringLiteral("/R*.txt"), std::nullopt},
        {folder + QStringLiteral("/../fuera.txt"), std::nullopt},
        {folder + QStringLiteral("/.."), std::nullopt},
        {folder + QStringLiteral("/carpeta.txt"), std::nullopt},
        {folder + QStringLiteral("/no.txt"), std::nullopt},
        {folder + QStringLiteral("/"), std::nullopt},
        {tree.path(QStringLiteral("fuera.txt")), std::nullopt},
        {folder + QStringLiteral("x/Roma.txt"), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(finder.storedPath(c.path), c.stored) << c.path.toStdString();
}

TEST(MediaFiles, EachMediaFolderTheLibraryLacksComesFromTheProgram) {
    // The program tree has all three folders, and each case builds a fresh library beside it.
    TempTree program;
    for (const char *folder : {"enciclopedia", "imagenes", "sonidospalabras"})
        program.addFolder(QString::fromUtf8(folder));
    const struct {
        const char *name;
        QStringList own;
        MediaFolders expected; // relative: L/ the library's, P/ the program's
    } cases[] = {
        {"none of its own", {}, {"P/enciclopedia", "P/imagenes", "P/sonidospalabras"}},
        {"all of its own",
         {"enciclopedia", "imagenes", "sonidospalabras"},
         {"L/enciclopedia", "L/imagenes", "L/sonidospalabras"}},
        {"pictures only, in capitals",
         {"IMAGENES"},
         {"P/enciclopedia", "L/imagenes", "P/sonidospalabras"}},
        {"an encyclopedia that is a file",
         {},
         {"P/enciclopedia", "P/imagenes", "L/sonidospalabras"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempTree library;
        for (const QString &folder : c.own)
            library.addFolder(folder);
        // Only this case adds a file called enciclopedia in place of the folder, plus a
        // sonidospalabras folder. The file is passed over, while that folder is taken from the
        // library.
        if (QLatin1String(c.name) == QLatin1String("an encyclopedia that is a file")) {
            library.addFile(QStringLiteral("enciclopedia"), "no es una carpeta");
            library.addFolder(QStringLiteral("sonidospalabras"));
        }
        // Turns L/x or P/x into the library's or the program's root followed by /x, by dropping
        // the first letter.
        const auto absolute = [&](const QString &relative) {
            return (relative.startsWith(u'L') ? library.root() : program.root()) + relative.mid(1);
        };
        const MediaFolders folders = mediaFoldersFor(library.root(), program.root());
        EXPECT_EQ(folders.encyclopedia, absolute(c.expected.encyclopedia));
        EXPECT_EQ(folders.pictures, absolute(c.expected.pictures));
        EXPECT_EQ(folders.sounds, absolute(c.expected.sounds));
    }
}

} // namespace
} // namespace pluvarin::testing
