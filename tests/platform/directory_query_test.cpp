#include "platform/file_system.h"
#include "qstring_printer.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pluvarin {
namespace {

using testing::TempTree;

// A media folder with entries that must never match and names that look like patterns.
class MediaFolder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char *file :
             {"Árbol.txt", "perro.TXT", "gato.jpg", "gato.gif", "a1.txt", "a[1].txt", "Tema 10.txt",
              "Tema 2.txt", "Tema 1.txt", "sapo.WAV", "Sapo.wav", ".oculto.txt"})
            tree.addFile(QStringLiteral("media/") + QString::fromUtf8(file), "x");
        tree.addFolder(QStringLiteral("media/carpeta.txt"));
        tree.addFolder(QStringLiteral("media/zz"));
    }
    QString inMedia(const QString &name) const {
        return tree.path(QStringLiteral("media/") + name);
    }

    TempTree tree;
    DirectoryQuery query;
};

struct QueryCase {
    const char *pattern;  // in the media folder
    const char *expected; // the stored name, or "" for none
};

TEST_F(MediaFolder, ReturnsTheStoredNameOfTheFirstMatchingOrdinaryFile) {
    const QueryCase cases[] = {
        {"perro.TXT", "perro.TXT"},
        {"PERRO.txt", "perro.TXT"},
        {"árbol.TXT", "Árbol.txt"},
        {"gato.*", "gato.gif"},
        {"GATO.J?G", "gato.jpg"},
        {"sapo.wav", "Sapo.wav"}, // names equal but for case: the first in order
        {"SAPO.*", "Sapo.wav"},
        {"Tema ?.txt", "Tema 1.txt"},
        {"tema ??.txt", "Tema 10.txt"},
        {"*2.txt", "Tema 2.txt"},
        {"a[1].txt", "a[1].txt"},
        {"a[1]*", "a[1].txt"},
        {"a?.txt", "a1.txt"},
        {"*", "a[1].txt"}, // punctuation sorts before digits and letters
        {"carpeta.txt", ""},
        {"carpeta.*", ""},
        {"zz", ""},
        {".oculto.txt", ""},
        {"*oculto.txt", ""},
        {"nada.txt", ""},
        {"perro.TX", ""},
        {"perro.TXT ", ""},
    };
    for (const QueryCase &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(query.firstMatchingFile(inMedia(QString::fromUtf8(c.pattern))),
                  QString::fromUtf8(c.expected));
    }
}

// A '*' may stand in a stored name; the pattern's '*' still matches any run over it.
TEST_F(MediaFolder, AStarInAStoredNameIsAnOrdinaryCharacter) {
    for (const char *file : {"*ab.wav", "a*b*c.gif"})
        tree.addFile(QStringLiteral("estrellas/") + QLatin1String(file), "x");
    const QueryCase cases[] = {
        {"*b.wav", "*ab.wav"},    {"**b.wav", "*ab.wav"}, {"A*C.gif", "a*b*c.gif"},
        {"a*b*c.*", "a*b*c.gif"}, {"*c.wav", ""},
    };
    for (const QueryCase &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(query.firstMatchingFile(
                      tree.path(QStringLiteral("estrellas/") + QLatin1String(c.pattern))),
                  QLatin1String(c.expected));
    }
}

TEST_F(MediaFolder, FindsTheFolderIgnoringCaseAndAcceptsDoubledSeparators) {
    EXPECT_EQ(query.firstMatchingFile(tree.path(QStringLiteral("MEDIA/perro.txt"))), u"perro.TXT");
    EXPECT_EQ(query.firstMatchingFile(tree.path(QStringLiteral("media//perro.txt"))), u"perro.TXT");
    EXPECT_EQ(query.firstMatchingFile(tree.root() + QStringLiteral("//Media/gato.*")), u"gato.gif");
}

TEST_F(MediaFolder, APathThatCannotNameAFileMatchesNothing) {
    const QString withNul = QStringLiteral("perro") + QChar(0) + QStringLiteral(".TXT");
    const QStringList patterns = {
        inMedia(QString()),
        inMedia(QStringLiteral("perro/x.TXT")),
        inMedia(withNul),
        inMedia(QString(300, u'a') + QStringLiteral(".txt")),
        inMedia(QString(200, u'é') + QStringLiteral("*")),
        tree.path(QStringLiteral("falta/perro.TXT")),
        tree.path(QStringLiteral("media/perro.TXT/x")),
        QString(),
    };
    for (const QString &pattern : patterns)
        EXPECT_EQ(query.firstMatchingFile(pattern), QString()) << qPrintable(pattern.left(80));
}

// Moves the folder's modification time by this many seconds, as for a media
// folder that has not changed for a while (or one stamped by a clock ahead of ours).
void shiftTimeStamp(const QString &folder, int seconds) {
    struct timespec times[2];
    ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &times[0]), 0);
    times[0].tv_sec += seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
}

TEST_F(MediaFolder, SeesFilesAddedAndRemovedAfterAFirstQuery) {
    const QString media = tree.path(QStringLiteral("media"));
    for (const int age : {0, -3600, 3600}) {
        SCOPED_TRACE(age);
        if (age != 0)
            shiftTimeStamp(media, age);
        EXPECT_EQ(query.firstMatchingFile(inMedia(QStringLiteral("nuevo.ogg"))), QString());
        EXPECT_EQ(query.firstMatchingFile(inMedia(QStringLiteral("*.ogg"))), QString());

        tree.addFile(QStringLiteral("media/Nuevo.ogg"));
        EXPECT_EQ(query.firstMatchingFile(inMedia(QStringLiteral("nuevo.ogg"))), u"Nuevo.ogg");

        if (age != 0)
            shiftTimeStamp(media, age);
        EXPECT_EQ(query.firstMatchingFile(inMedia(QStringLiteral("*.ogg"))), u"Nuevo.ogg");
        ASSERT_TRUE(QFile::remove(inMedia(QStringLiteral("Nuevo.ogg"))));
        EXPECT_EQ(query.firstMatchingFile(inMedia(QStringLiteral("nuevo.ogg"))), QString());
        EXPECT_EQ(query.firstMatchingFile(inMedia(QStringLiteral("*.ogg"))), QString());
    }
}

TEST_F(MediaFolder, SeesEachOfManyFilesAddedInQuickSuccession) {
    // Files added within one tick of the file system's clock leave the folder's
    // time stamps as they were: a listing that trusted them would miss them.
    // (Kernels since 6.13 stamp a change after a stat finely, hiding the fault.)
    for (int i = 0; i < 200; ++i) {
        const QString name = QStringLiteral("Rapido%1.wav").arg(i);
        tree.addFile(QStringLiteral("media/") + name);
        ASSERT_EQ(query.firstMatchingFile(inMedia(name.toLower())), name);
    }
}

TEST_F(MediaFolder, SeesAFolderReplacedByAnotherOfTheSameName) {
    shiftTimeStamp(tree.path(QStringLiteral("media")), -3600);
    EXPECT_EQ(query.firstMatchingFile(inMedia(QStringLiteral("perro.txt"))), u"perro.TXT");
    ASSERT_TRUE(QDir(tree.path(QStringLiteral("media"))).removeRecursively());
    EXPECT_EQ(query.firstMatchingFile(inMedia(QStringLiteral("perro.txt"))), QString());
    tree.addFile(QStringLiteral("media/Perro.txt"));
    EXPECT_EQ(query.firstMatchingFile(inMedia(QStringLiteral("perro.txt"))), u"Perro.txt");
}

} // namespace
} // namespace pluvarin
