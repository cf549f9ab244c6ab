// Hostile notes and media files: the look-up stays quick and small, shows
// nothing it should not, and never loses what the windows show.
#include "popups/lookup_picture.h"
#include "popups_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>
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

// A GIF whose header claims 5600 by 5600 pixels: small enough for Qt's own
// allocation limit, so only the program's bound keeps it from being decoded.
QByteArray hugeGif() {
    QByteArray gif("GIF89a");
    gif += QByteArray::fromHex("e015e015"
                               "800000"
                               "000000ffffff");
    gif += QByteArray::fromHex("2c"
                               "00000000"
                               "e015e015"
                               "00"
                               "02"
                               "024c01"
                               "00"
                               "3b");
    return gif;
}

// A grey JPEG of more than 16 megapixels.
QByteArray hugeJpeg() {
    QImage image(4200, 4000, QImage::Format_Grayscale8);
    image.fill(128);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 10));
    return bytes;
}

class HostileMedia : public PopupsFixture {};

TEST_F(HostileMedia, StaysWithinTimeAndMemory) {
    tree.addFile(QStringLiteral("enciclopedia/célula.txt"), "Unidad de los seres vivos.");
    tree.addFile(QStringLiteral("imagenes/célula.gif"), demoMedia("imagenes/célula.gif"));
    tree.addFile(QStringLiteral("enciclopedia/enorme.txt"), QByteArray(3 * 1024 * 1024, 'a'));
    tree.addFile(QStringLiteral("imagenes/gigante.gif"), hugeGif());
    tree.addFile(QStringLiteral("imagenes/mural.jpg"), hugeJpeg());
    const QString longWord(100 * 1000, u'x');
    startWithNote(QStringLiteral("célula enorme gigante mural ") + longWord);
    clickOn(QStringLiteral("célula"));
    ASSERT_NE(form3(), nullptr);
    ASSERT_NE(form4(), nullptr);
    const auto text = [&] {
        return form3()->findChild<QPlainTextEdit *>("Text1")->toPlainText();
    };
    const auto picture = [&] {
        return form4()->findChild<LookupPicture *>("Picture1");
    };

    const struct {
        const char *name;
        std::function<void()> click;
        double cpuSeconds;
        long memoryKb;
        std::function<void()> check;
    } cases[] = {
        // A line of one word of 100,000 letters: no file can have that name.
        {"word of 100,000 letters", [&] { clickAtPlain(viewer->PlainText().size() - 1); }, 2.0,
         200 * 1024,
         [&] {
             EXPECT_EQ(form3(), nullptr);
         }},
        // Shown empty, never with the former word's entry.
        {"entry over its size bound", [&] { clickOn(QStringLiteral("enorme")); }, 1.0, 50 * 1024,
         [&] {
             ASSERT_NE(form3(), nullptr);
             EXPECT_EQ(text(), QString());
         }},
        {"GIF of 5600 by 5600 pixels", [&] { clickOn(QStringLiteral("gigante")); }, 1.0, 50 * 1024,
         [&] {
             ASSERT_NE(form4(), nullptr);
             EXPECT_FALSE(picture()->HasPicture());
         }},
        // Decoded scaled down, and shown no larger than the screen.
        {"JPEG of 16.8 megapixels", [&] { clickOn(QStringLiteral("mural")); }, 2.0, 100 * 1024,
         [&] {
             ASSERT_NE(form4(), nullptr);
             EXPECT_TRUE(picture()->HasPicture());
             const QSize screen = form4()->screen()->availableSize();
             EXPECT_LE(picture()->width(), screen.width());
             EXPECT_LE(picture()->height(), screen.height());
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clickOn(QStringLiteral("célula"));
        const long before = residentKb();
        const Usage start = usageNow();
        c.click();
        const Usage end = usageNow();
        EXPECT_LT(end.cpuSeconds - start.cpuSeconds, c.cpuSeconds);
        EXPECT_LT(end.peakKb - std::max(before, start.peakKb), c.memoryKb);
        c.check();
    }
}

} // namespace
} // namespace pluvarin::testing
