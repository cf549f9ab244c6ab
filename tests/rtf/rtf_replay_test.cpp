// Replays the fuzzer's seeds and the inputs it once crashed on.
#include "rtf_test_support.h"
#include "viewer/rtf/rtf_writer.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace pluvarin::testing {
namespace {

TEST(RtfFuzzCorpus, EveryInputReadsAndRoundTrips) {
    const QDir folder(QStringLiteral(PLUVARIN_SOURCE_DIR "/fuzz/corpus"));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray input = file.readAll();
        QTextDocument document;
        readRtf(document, input);
        EXPECT_LE(document.characterCount(), input.size() + 1);
        // The same oracle as the fuzzer: what we write reads back to the same text.
        QTextDocument again;
        readRtf(again, rtf::write(document));
        EXPECT_EQ(rawText(again), rawText(document));
    }
}

} // namespace
} // namespace pluvarin::testing
