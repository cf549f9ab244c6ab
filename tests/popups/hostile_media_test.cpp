// Hostile notes and media files: the look-up stays quick and small, shows
// nothing it should not, and never loses what the windows show.
#include "popups/lookup_picture.h"
#include "popups_fixture.h"

#include <QFile>
#include <QPlainTextEdit>
#include <functional>
#include <sys/resource.h>

namespace pluvarin::testing {
namespace {

// Processor time and peak memory of the process so far.
struct Usage {
    double cpuSeconds = 0;
    long peakKb = 0;
};

Usage usageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) {
        return double(t.tv_sec) + t.tv_usec / 1e6;
    };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss};
}

// Resident memory now, in kilobytes.
long residentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (getpagesize() / 1024) : 0;
}

// A GIF whose header claims 60000 by 60000 pixels.
QByteArray hugeGif() {
    QByteArray gif("GIF89a");
    gif += QByteArray::fromHex("60ea60ea"
                               "800000"
                               "000000ffffff");
    gif += QByteArray::fromHex("2c"
                               "00000000"
                               "60ea60ea"
                               "00"
                               "02"
                               "024c01"
                               "00"
                               "3b");
    return gif;
}

class HostileMedia : public PopupsFixture {};

TEST_F(HostileMedia, StaysWithinTimeAndMemory) {
    tree.addFile(QStringLiteral("enciclopedia/célula.txt"), "Unidad de los seres vivos.");
    tree.addFile(QStringLiteral("imagenes/célula.gif"), demoMedia("imagenes/célula.gif"));
    tree.addFile(QStringLiteral("enciclopedia/enorme.txt"), QByteArray(3 * 1024 * 1024, 'a'));
    tree.addFile(QStringLiteral("imagenes/gigante.gif"), hugeGif());
    const QString longWord(100 * 1000, u'x');
    startWithNote(QStringLiteral("célula enorme gigante ") + longWord);
    clickOn(QStringLiteral("célula"));
    ASSERT_NE(form3(), nullptr);
    ASSERT_NE(form4(), nullptr);
    const QSize picture = form4()->findChild<LookupPicture *>("Picture1")->size();

    const struct {
        const char *name;
        std::function<void()> click;
        double cpuSeconds;
        long memoryKb;
    } cases[] = {
        // A line of one word of 100,000 letters: no file can have that name.
        {"word of 100,000 letters", [&] { clickAtPlain(viewer->PlainText().size() - 1); }, 2.0,
         200 * 1024},
        {"entry over its size bound", [&] { clickOn(QStringLiteral("enorme")); }, 1.0, 50 * 1024},
        {"picture claiming 60000 by 60000 pixels", [&] { clickOn(QStringLiteral("gigante")); }, 1.0,
         50 * 1024},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const long before = residentKb();
        const Usage start = usageNow();
        c.click();
        const Usage end = usageNow();
        EXPECT_LT(end.cpuSeconds - start.cpuSeconds, c.cpuSeconds);
        EXPECT_LT(end.peakKb - std::max(before, start.peakKb), c.memoryKb);
        // What the windows showed stays.
        EXPECT_EQ(form3()->findChild<QPlainTextEdit *>("Text1")->toPlainText(),
                  QStringLiteral("Unidad de los seres vivos."));
        EXPECT_EQ(form4()->findChild<LookupPicture *>("Picture1")->size(), picture);
    }
    EXPECT_EQ(module1.LookupWord, QStringLiteral("gigante"));
}

} // namespace
} // namespace pluvarin::testing
