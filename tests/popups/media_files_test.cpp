#include "popups/media_files.h"
#include "popups/word_media.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace pluvarin::testing {
namespace {

TEST(MediaFiles, PathsArePlainJoinsOfFolderWordAndExtension) {
    const MediaPaths paths =
        mediaPathsIn(mediaFoldersIn(QStringLiteral("/p")), QStringLiteral("Célula"));
    EXPECT_EQ(paths.encyclopedia, QStringLiteral("/p/enciclopedia/Célula.txt"));
    EXPECT_EQ(paths.gif, QStringLiteral("/p/imagenes/Célula.gif"));
    EXPECT_EQ(paths.jpg, QStringLiteral("/p/imagenes/Célula.jpg"));
    EXPECT_EQ(paths.sound, QStringLiteral("/p/sonidospalabras/Célula.wav"));
}

TEST(MediaFiles, OnlyWordsThatStayInTheirFolderCanNameAFile) {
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

} // namespace
} // namespace pluvarin::testing
