#include "popups/media_files.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace pluvarin::testing {
namespace {

TEST(MediaFiles, PathsArePlainJoinsOfFolderWordAndExtension) {
    const MediaPaths paths = mediaPathsFor(QStringLiteral("/p"), QStringLiteral("Célula"));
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

TEST(MediaFiles, ReadsOnlyFilesOfTheFolderUpToTheBound) {
    TempTree tree;
    tree.addFile(QStringLiteral("enciclopedia/Roma.txt"), "Roma");
    tree.addFile(QStringLiteral("enciclopedia/grande.txt"), QByteArray(101, 'x'));
    tree.addFile(QStringLiteral("enciclopedia/x..txt"), "x.");
    tree.addFile(QStringLiteral("fuera.txt"), "fuera");
    tree.addFolder(QStringLiteral("enciclopedia/carpeta.txt"));
    const QString folder = tree.path(QStringLiteral("enciclopedia"));
    const struct {
        QString path;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {folder + QStringLiteral("/ROMA.TXT"), QByteArray("Roma")},
        {folder + QStringLiteral("/grande.txt"), std::nullopt},
        {folder + QStringLiteral("/x..txt"), QByteArray("x.")},
        {folder + QStringLiteral("/../fuera.txt"), std::nullopt},
        {folder + QStringLiteral("/.."), std::nullopt},
        {folder + QStringLiteral("/carpeta.txt"), std::nullopt},
        {folder + QStringLiteral("/no.txt"), std::nullopt},
        {folder + QStringLiteral("/"), std::nullopt},
        {tree.path(QStringLiteral("fuera.txt")), std::nullopt},
        {folder + QStringLiteral("x/Roma.txt"), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readMediaFile(c.path, folder, 100), c.bytes) << c.path.toStdString();
}

} // namespace
} // namespace pluvarin::testing
