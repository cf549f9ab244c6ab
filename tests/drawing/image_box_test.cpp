#include "drawing/image_box.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

// A picture whose colour changes from pixel to pixel, so that any column decoded
// or smoothed differently from a full decode shows.
QImage busyPicture(QSize size, QImage::Format format) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y,
                             qRgb((x * 7 + y * 3) % 256, (x * x + y) % 256, (x ^ y) * 5 % 256));
    return picture.convertToFormat(format);
}

QByteArray encoded(const QImage &picture, const char *format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(picture)) << qPrintable(writer.errorString());
    return bytes;
}

QString savedJpeg(const QTemporaryDir &folder, const QString &name, const QImage &picture) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encoded(picture, "jpeg"));
    return path;
}

TEST(ImageBox, ShowsThePictureAtItsNaturalSizeFromTheTopLeftCorner) {
    QTemporaryDir folder;
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixelColor(x, y, Qt::red);
    const QString path = folder.filePath(QStringLiteral("fondo.png"));
    ASSERT_TRUE(picture.save(path));

    ImageBox box;
    box.SetPicturePath(path);
    EXPECT_EQ(box.PictureSize(), QSize(100, 80));

    // Smaller than the picture: cut off, not shrunk.
    box.resize(30, 20);
    QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(15, 15), QColor(Qt::blue));

    // Larger than the picture: not stretched; the rest shows what lies behind.
    box.resize(200, 160);
    shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(15, 15), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(99, 79), QColor(Qt::blue));
    EXPECT_NE(shown.pixelColor(150, 120), QColor(Qt::blue));
}

TEST(ImageBox, AMissingPictureShowsNothing) {
    ImageBox box;
    box.SetPicturePath(QStringLiteral("/no/such/fondo.jpg"));
    box.resize(30, 20);
    EXPECT_TRUE(box.PictureSize().isEmpty());
    EXPECT_FALSE(box.grab().isNull());
}

TEST(ImageBox, ShowsAJpegPictureAsAFullDecodeWould) {
    QTemporaryDir folder;
    ImageBox box;
    // A second picture replaces the first; it is larger than the screen, and a
    // control larger than the screen shows as much of it as it can.
    const QSize screen = box.screen()->size();
    box.SetPicturePath(
        savedJpeg(folder, u"primero.jpg"_qs, busyPicture({301, 157}, QImage::Format_Grayscale8)));
    const QString path = savedJpeg(folder, u"fondo.jpg"_qs,
                                   busyPicture(screen + QSize(40, 30), QImage::Format_RGB32));
    box.SetPicturePath(path);
    EXPECT_EQ(box.PictureSize(), screen + QSize(40, 30));
    const QImage full = QImage(path).convertToFormat(QImage::Format_RGB32);
    for (const QSize size :
         {QSize(50, 40), QSize(120, 100), screen + QSize(20, 10), screen + QSize(100, 100)}) {
        box.resize(size);
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect visible(QPoint(0, 0), size.boundedTo(full.size()));
        EXPECT_TRUE(shown.copy(visible) == full.copy(visible))
            << size.width() << "x" << size.height();
    }
}

} // namespace
} // namespace pluvarin
