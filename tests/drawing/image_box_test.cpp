#include "drawing/image_box.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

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

} // namespace
} // namespace pluvarin
