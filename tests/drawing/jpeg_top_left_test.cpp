/*
 * Compares decodeJpegTopLeft and jpegSize with Qt's own JPEG reading. Each must give the same size
 * and the same pixels as QImageReader clipped to the top-left corner, or answer nullopt and leave
 * the picture to Qt. The pictures are made in memory by busyPicture and encoded, plus the
 * program's backdrop from the source tree. Where PLUVARIN_HAVE_JPEG_CROP is defined, a valid
 * picture must be decoded; otherwise nullopt is allowed and the row is skipped. The last test
 * checks that an ImageBox showing a JPEG matches a full decode.
 */
#include "drawing/image_box.h"
#include "drawing/jpeg_top_left.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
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
    // For example, pixel (3, 2) gets red (21 + 6) % 256 = 27, green (9 + 2) % 256 = 11 and blue (3
    // ^ 2) * 5 = 5.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y,
                             qRgb((x * 7 + y * 3) % 256, (x * x + y) % 256, (x ^ y) * 5 % 256));
    // Drawn in RGB32 and converted afterwards, so the greyscale picture comes from the same
    // pattern.
    return picture.convertToFormat(format);
}

QByteArray encoded(const QImage &picture, const char *format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    // A progressive picture is stored in several passes, which takes a different path through the
    // decoder.
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(picture)) << qPrintable(writer.errorString());
    return bytes;
}

// What QImageReader decodes of the same part: the image control's former way.
QImage decodedByQt(const QByteArray &bytes, QSize size) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Bounding the clip by the picture's size makes an oversized request give the whole picture:
    // 5000x5000 on a 301x157 picture reads 301x157.
    reader.setClipRect(QRect(QPoint(0, 0), size.boundedTo(reader.size())));
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

QSize sizeByQt(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer).size();
}

QByteArray backdropBytes() {
    QFile backdrop(QStringLiteral(PLUVARIN_SOURCE_DIR "/data/artwork/fondo.jpg"));
    // An unreadable file gives empty bytes, which the test's ASSERT_FALSE then reports.
    return backdrop.open(QIODevice::ReadOnly) ? backdrop.readAll() : QByteArray();
}

struct Picture {
    const char *name;
    QByteArray bytes;
};

TEST(DecodeJpegTopLeft, GivesThePixelsOfAFullDecode) {
    const Picture pictures[] = {
        {"backdrop, 4:2:0", backdropBytes()},
        {"colour", encoded(busyPicture({301, 157}, QImage::Format_RGB32), "jpeg")},
        {"progressive", encoded(busyPicture({301, 157}, QImage::Format_RGB32), "jpeg", true)},
        {"greys", encoded(busyPicture({77, 45}, QImage::Format_Grayscale8), "jpeg")},
    };
    // Sizes smaller than the picture, across it and far beyond it, including one with zero width
    // that asks for no pixels.
    const QSize sizes[] = {{1, 1},     {16, 16},  {17, 9},      {100, 50},
                           {673, 520}, {2560, 3}, {5000, 5000}, {0, 10}};
    for (const Picture &picture : pictures) {
        SCOPED_TRACE(picture.name);
        ASSERT_FALSE(picture.bytes.isEmpty());
        const std::optional<QSize> natural = jpegSize(picture.bytes);
#ifdef PLUVARIN_HAVE_JPEG_CROP
        ASSERT_TRUE(natural.has_value());
#endif
        if (natural) {
            EXPECT_EQ(*natural, sizeByQt(picture.bytes));
        }
        for (const QSize size : sizes) {
            SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
            const std::optional<QImage> part = decodeJpegTopLeft(picture.bytes, size);
#ifdef PLUVARIN_HAVE_JPEG_CROP
            ASSERT_TRUE(part.has_value());
#endif
            if (!part)
                continue;
            // An empty size gives a null image, not nullopt.
            if (size.isEmpty()) {
                EXPECT_TRUE(part->isNull());
                continue;
            }
            const QImage expected = decodedByQt(picture.bytes, size);
            EXPECT_EQ(part->size(), expected.size());
            // QImage equality compares the format and every pixel, so the decode must match Qt's
            // exactly.
            EXPECT_TRUE(*part == expected);
        }
    }
}

TEST(DecodeJpegTopLeft, LeavesOtherAndBrokenPicturesToQt) {
    const QByteArray colour = encoded(busyPicture({64, 32}, QImage::Format_RGB32), "jpeg");
    // Empty bytes, a two-byte start, a short start followed by text, a PNG and a JPEG cut off
    // before its picture data must all be declined.
    const QByteArray notJpeg[] = {
        {},
        QByteArray("\xFF\xD8", 2),
        QByteArray("\xFF\xD8\xFF\xE0 not really a picture"),
        encoded(busyPicture({64, 32}, QImage::Format_RGB32), "png"),
        colour.left(colour.indexOf("\xFF\xDA")), // the header without the picture data
    };
    for (const QByteArray &bytes : notJpeg) {
        SCOPED_TRACE(bytes.left(20).toHex().toStdString());
        EXPECT_EQ(decodeJpegTopLeft(bytes, {16, 16}), std::nullopt);
    }
    // jpegSize is checked on the first four only; the cut-off picture is left out of this check.
    for (const QByteArray &bytes : {notJpeg[0], notJpeg[1], notJpeg[2], notJpeg[3]})
        EXPECT_EQ(jpegSize(bytes), std::nullopt);

    // Data cut short: libjpeg fills in the missing rows as Qt's decoder does, and never fails hard.
    const QByteArray cut = colour.left(colour.size() * 2 / 3);
    const std::optional<QImage> part = decodeJpegTopLeft(cut, {64, 32});
    // Either answer is allowed for cut data; only a picture that is decoded must match Qt's.
    if (part) {
        EXPECT_TRUE(*part == decodedByQt(cut, {64, 32}));
    }
}

QString savedJpeg(const QTemporaryDir &folder, const QString &name, const QImage &picture) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encoded(picture, "jpeg"));
    return path;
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
    // PictureSize reports the full natural size, although the picture is larger than the screen.
    EXPECT_EQ(box.PictureSize(), screen + QSize(40, 30));
    const QImage full = QImage(path).convertToFormat(QImage::Format_RGB32);
    for (const QSize size :
         {QSize(50, 40), QSize(120, 100), screen + QSize(20, 10), screen + QSize(100, 100)}) {
        box.resize(size);
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Only the area covered by both the control and the picture is compared; beyond the
        // picture the control shows what lies behind it.
        const QRect visible(QPoint(0, 0), size.boundedTo(full.size()));
        EXPECT_TRUE(shown.copy(visible) == full.copy(visible))
            << size.width() << "x" << size.height();
    }
}

} // namespace
} // namespace pluvarin
