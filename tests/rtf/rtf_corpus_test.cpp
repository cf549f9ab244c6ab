// Real RTF files from word processors: our text has the same words, in the same order,
// as LibreOffice reads from them (the oracle texts beside the files).
#include "rtf_test_support.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace pluvarin::testing {
namespace {

// Where we differ from LibreOffice on purpose, and how our words map onto its words.
struct KnownDifference {
    const char *file;
    const char *reason;
    QStringList dropped = {};                         // our words LibreOffice leaves out
    QList<std::pair<QString, QString>> replaced = {}; // our word, LibreOffice's word
};

const QList<KnownDifference> &knownDifferences() {
    static const QList<KnownDifference> differences = {
        {"joshy__issue_63",
         "we show the list number the word processor wrote (\\listtext); LibreOffice regenerates "
         "list numbers from the list table, which this fragment lacks, so it shows none",
         {QStringLiteral("10.")}},
        {"kota7__special-chars",
         "we show the list bullets the word processor wrote (\\listtext, U+27A2); LibreOffice "
         "regenerates its own bullet character",
         {},
         {{QStringLiteral("\u27A2"), QStringLiteral("\u2022")}}},
    };
    return differences;
}

QStringList adjusted(QStringList words, const QString &baseName) {
    for (const KnownDifference &difference : knownDifferences()) {
        if (baseName != QLatin1StringView(difference.file))
            continue;
        for (const QString &word : difference.dropped)
            words.removeAll(word);
        for (const auto &[ours, theirs] : difference.replaced)
            words.replaceInStrings(ours, theirs);
    }
    return words;
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RtfCorpus, WordsMatchLibreOffice) {
    const QDir folder(QStringLiteral(PLUVARIN_SOURCE_DIR "/../shared/corpus/rtf"));
    if (!folder.exists())
        GTEST_SKIP() << "RTF corpus not found at " << qPrintable(folder.path());
    const QStringList files = folder.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString baseName = name.chopped(4);
        const QString expectedPath =
            folder.filePath(QStringLiteral("expected/%1.txt").arg(baseName));
        ASSERT_TRUE(QFile::exists(expectedPath));
        QTextDocument document;
        readRtf(document, readAll(folder.filePath(name)));
        const QStringList ours = adjusted(wordsOf(rawText(document)), baseName);
        const QStringList theirs = wordsOf(QString::fromUtf8(readAll(expectedPath)));
        EXPECT_EQ(ours, theirs);
    }
}

} // namespace
} // namespace pluvarin::testing
