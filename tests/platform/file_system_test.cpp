#include "platform/file_system.h"
#include "qstring_printer.h"
#include "support/resource_use.h"
#include "support/temp_tree.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace pluvarin {
namespace {

using testing::TempTree;

// A small library: subjects with topics, notes and entries a user never sees.
class LibraryTree : public ::testing::Test {
protected:
    void SetUp() override {
        tree.addFile(QStringLiteral("Hist/Tema 1/Nota.txt"), "uno");
        tree.addFile(QStringLiteral("Hist/Tema 2/nota.rtf"), "dos");
        tree.addFile(QStringLiteral("Dup/a.txt"));
        tree.addFile(QStringLiteral("dup/b.txt"));
    }
    TempTree tree;
};

struct ResolveCase {
    const char *asked;    // relative to the tree's root
    const char *expected; // relative to the root; nullptr for "missing"
};

TEST_F(LibraryTree, ResolvesEachComponentIgnoringCaseAndKeepsTheCallersSeparators) {
    const ResolveCase cases[] = {
        {"Hist/Tema 1/Nota.txt", "Hist/Tema 1/Nota.txt"},
        {"hist/TEMA 1/nota.TXT", "Hist/Tema 1/Nota.txt"},
        {"HIST/tema 2", "Hist/Tema 2"},
        {"hist//tema 1//nota.txt", "Hist//Tema 1//Nota.txt"},
        {"hist/tema 1/", "Hist/Tema 1/"},
        {"DUP/A.TXT", "Dup/a.txt"}, // "Dup" and "dup" differ only in case: the first in order
        {"DUP/B.TXT", nullptr},     // ... so the file in the other one is not found
        {"hist/tema 3", nullptr},
        {"hist/tema 1/nota.txt/x", nullptr},
        {"nada", nullptr},
    };
    for (const ResolveCase &c : cases) {
        SCOPED_TRACE(c.asked);
        const std::optional<QString> resolved = resolvePath(tree.path(QString::fromUtf8(c.asked)));
        if (c.expected)
            EXPECT_EQ(resolved, tree.path(QString::fromUtf8(c.expected)));
        else
            EXPECT_EQ(resolved, std::nullopt);
    }
}

TEST(ResolvePath, RejectsPathsThatNameNothing) {
    EXPECT_EQ(resolvePath(QString()), std::nullopt);
    EXPECT_EQ(resolvePath(QStringLiteral("/tmp") + QChar(0) + QStringLiteral("x")), std::nullopt);
}

TEST_F(LibraryTree, ReadsWholeFilesAndNothingElse) {
    QByteArray binary("\0\x01\xff\xfe\r\n", 6);
    binary += QByteArray(3 * 1024 * 1024, 'x');
    tree.addFile(QStringLiteral("bin.dat"), binary);
    tree.addFile(QStringLiteral("vacio.txt"));

    EXPECT_EQ(readWholeFile(tree.path(QStringLiteral("BIN.DAT"))), binary);
    EXPECT_EQ(readWholeFile(tree.path(QStringLiteral("hist/tema 1/nota.txt"))), "uno");
    const std::optional<QByteArray> empty = readWholeFile(tree.path(QStringLiteral("vacio.txt")));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_EQ(readWholeFile(tree.path(QStringLiteral("falta.txt"))), std::nullopt);
    EXPECT_EQ(readWholeFile(tree.path(QStringLiteral("Hist"))), std::nullopt);
}

TEST_F(LibraryTree, GivesNothingForFilesThatCannotBeReadWhole) {
    // The kernel refuses to read this file from its start, whoever asks.
    EXPECT_EQ(readWholeFile(QStringLiteral("/proc/self/mem")), std::nullopt);
    // A pipe is not read at all: waiting for a writer would hang the program.
    const QString pipe = tree.path(QStringLiteral("tubo.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(readWholeFile(pipe), std::nullopt);
}

TEST_F(LibraryTree, GivesNothingForAFileItMayNotRead) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const QString secret = tree.path(QStringLiteral("secreto.txt"));
    tree.addFile(QStringLiteral("secreto.txt"), "x");
    ASSERT_TRUE(QFile::setPermissions(secret, QFileDevice::Permissions()));
    EXPECT_EQ(readWholeFile(secret), std::nullopt);
}

// A file larger than the bound is not read, and one line on standard error
// names it and the bound; a file of the bound's size is read whole.
TEST_F(LibraryTree, ReadsNoFileLargerThanTheBound) {
    struct Case {
        qint64 size;
        qint64 bound;
        bool read;
        const char *said;
    };
    const Case cases[] = {
        {10, 10, true, nullptr},
        {11, 10, false, "10 bytes"},
        {0, 0, true, nullptr},
        {1, 0, false, "0 bytes"},
        {kMaxRtfFileBytes, kMaxRtfFileBytes, true, nullptr},
        {kMaxRtfFileBytes + 1, kMaxRtfFileBytes, false, "64 MiB"},
        {kMaxTextFileBytes + 1, kMaxTextFileBytes, false, "256 MiB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const QString path = tree.path(QStringLiteral("grande.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.resize(c.size)); // sparse: no disk or memory for the size
        file.close();

        const testing::ResourceUse before = testing::ResourceUse::now();
        ::testing::internal::CaptureStderr();
        const std::optional<QByteArray> bytes = readWholeFile(path, c.bound);
        const QString said = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
        const testing::ResourceUse after = testing::ResourceUse::now();

        EXPECT_EQ(bytes.has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(bytes->size(), c.size);
            EXPECT_TRUE(said.isEmpty());
        } else {
            EXPECT_EQ(said.count(u'\n'), 1);
            EXPECT_TRUE(said.contains(path)) << said.toStdString();
            EXPECT_TRUE(said.contains(QLatin1String(c.said))) << said.toStdString();
            // Refused before anything is read.
            EXPECT_LT(after.cpuSeconds - before.cpuSeconds, 0.5);
            EXPECT_LT(after.peakBytes - before.peakBytes, 16 * 1024 * 1024);
        }
    }
}

// Sub-folders and files of one folder, with entries that must stay out.
class FolderListing : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char *folder :
             {"Tema 10", "Tema 2", "Tema 1", "Zeta", "árbol", "Barco", "abeto", ".oculta"})
            tree.addFolder(QStringLiteral("Lib/") + QString::fromUtf8(folder));
        for (const char *file : {"Nota 10.txt", "nota 2.txt", "Nota 1.rtf", ".oculto.txt"})
            tree.addFile(QStringLiteral("Lib/") + QString::fromUtf8(file));
        QFile::link(tree.path(QStringLiteral("no-existe.txt")),
                    tree.path(QStringLiteral("Lib/roto.txt")));
        QFile::link(tree.path(QStringLiteral("Lib/nota 2.txt")),
                    tree.path(QStringLiteral("Lib/enlace.txt")));
    }
    TempTree tree;
};

TEST_F(FolderListing, SubFoldersAreFullPathsInNaturalOrderWithoutHiddenOnes) {
    const QString asked = tree.path(QStringLiteral("LIB")); // the caller's spelling is kept
    const QStringList expected = {
        asked + u"/abeto"_qs,  asked + u"/árbol"_qs,   asked + u"/Barco"_qs, asked + u"/Tema 1"_qs,
        asked + u"/Tema 2"_qs, asked + u"/Tema 10"_qs, asked + u"/Zeta"_qs,
    };
    EXPECT_EQ(subFolderPaths(asked), expected);
}

TEST_F(FolderListing, SubFoldersOfAFolderWithATrailingSeparatorAreJoinedPlainly) {
    tree.addFolder(QStringLiteral("Solo/Tema"));
    EXPECT_EQ(subFolderPaths(tree.path(QStringLiteral("Solo/"))),
              QStringList{tree.path(QStringLiteral("Solo//Tema"))});
    EXPECT_EQ(subFolderPaths(tree.path(QStringLiteral("Solo/Tema"))), QStringList());
}

TEST_F(FolderListing, NoSubFolderListingForAMissingFolderOrAFile) {
    EXPECT_EQ(subFolderPaths(tree.path(QStringLiteral("Falta"))), std::nullopt);
    EXPECT_EQ(subFolderPaths(tree.path(QStringLiteral("Lib/nota 2.txt"))), std::nullopt);
    EXPECT_EQ(subFolderPaths(QString()), std::nullopt);
}

TEST_F(FolderListing, OrdinaryFilesAreStoredNamesInNaturalOrder) {
    // Folders, dot files and a link to nothing are not ordinary files; a link to a file is.
    const QStringList expected = {QStringLiteral("enlace.txt"), QStringLiteral("Nota 1.rtf"),
                                  QStringLiteral("nota 2.txt"), QStringLiteral("Nota 10.txt")};
    EXPECT_EQ(ordinaryFileNames(tree.path(QStringLiteral("lib"))), expected);
    EXPECT_EQ(ordinaryFileNames(tree.path(QStringLiteral("Falta"))), QStringList());
}

struct SortCase {
    QStringList names;
    QStringList expected;
};

TEST(SortNaturally, OrdersLikeASpanishReader) {
    const SortCase cases[] = {
        {{u"Tema 10"_qs, u"tema 2"_qs, u"Tema 1"_qs}, {u"Tema 1"_qs, u"tema 2"_qs, u"Tema 10"_qs}},
        // Accents sit next to their letters; ñ is a letter of its own after n.
        {{u"oso"_qs, u"ñu"_qs, u"nz"_qs, u"Ábaco"_qs, u"acaso"_qs},
         {u"Ábaco"_qs, u"acaso"_qs, u"nz"_qs, u"ñu"_qs, u"oso"_qs}},
        // Names equal but for case keep a fixed order whatever the input order.
        {{u"b"_qs, u"B"_qs, u"a"_qs}, {u"a"_qs, u"B"_qs, u"b"_qs}},
        {{u"B"_qs, u"b"_qs, u"a"_qs}, {u"a"_qs, u"B"_qs, u"b"_qs}},
        {{u"Tema 02"_qs, u"Tema 2"_qs}, {u"Tema 02"_qs, u"Tema 2"_qs}},
        {{u"Tema 2"_qs, u"Tema 02"_qs}, {u"Tema 02"_qs, u"Tema 2"_qs}},
        {{}, {}},
    };
    for (const SortCase &c : cases) {
        QStringList names = c.names;
        sortNaturally(names);
        EXPECT_EQ(names, c.expected) << qPrintable(c.names.join(u'|'));
    }
}

struct WildcardCase {
    const char16_t *name;
    const char16_t *pattern;
    bool matches;
};

TEST(MatchesWildcard, OnlyStarAndQuestionMarkAreWildcards) {
    const WildcardCase cases[] = {
        {u"Perro.wav", u"perro.WAV", true},
        {u"Árbol.txt", u"árbol.txt", true},
        {u"gato.gif", u"gato.*", true},
        {u"gato", u"gato*", true},
        {u"gato", u"gato?", false},
        {u"gatos", u"gato?", true},
        {u"abcabcabd", u"*abd", true},
        {u"abcabcabc", u"*abd", false},
        {u"a.b.c", u"*.*.*", true},
        {u"a1.txt", u"a[1].txt", false},
        {u"a[1].txt", u"a[1].txt", true},
        {u"a+b.txt", u"a+b.txt", true},
        {u"ab", u"a", false},
        {u"", u"*", true},
        {u"", u"?", false},
        // A '*' in the name is an ordinary character for the pattern's '*'.
        {u"*ab", u"*b", true},
        {u"a*b*c", u"a*c", true},
        {u"**b", u"*b", true},
        {u"x*y", u"x?y", true},
    };
    for (const WildcardCase &c : cases) {
        const QString name = QString::fromUtf16(c.name), pattern = QString::fromUtf16(c.pattern);
        EXPECT_EQ(matchesWildcard(name, pattern), c.matches)
            << qPrintable(name) << " ~ " << qPrintable(pattern);
    }
}

} // namespace
} // namespace pluvarin
