#include "drawing/picture_box.h"
#include "drawing/tile_bitmap.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace pluvarin {
namespace {

struct GridCase {
    QSize target;
    QSize tile;
    int columns;
    int rows;
    int lastLeft;
    int lastTop;
};

// Names each case by its sizes in the test list, e.g. "tile40x30_on800x600".
void PrintTo(const GridCase &c, std::ostream *out) {
    *out << "tile" << c.tile.width() << 'x' << c.tile.height() << "_on" << c.target.width() << 'x'
         << c.target.height();
}

class TileGridTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(TileGridTable, PlacesCopiesEdgeToEdgeUpToAndIncludingTheBounds) {
    const GridCase c = GetParam();
    const TileGrid grid = tileGrid(c.target, c.tile);
    ASSERT_EQ(grid.columnLefts.size(), c.columns);
    ASSERT_EQ(grid.rowTops.size(), c.rows);
    if (c.columns > 0) {
        EXPECT_EQ(grid.columnLefts.front(), 0);
        EXPECT_EQ(grid.columnLefts.back(), c.lastLeft);
        for (qsizetype i = 1; i < grid.columnLefts.size(); ++i)
            EXPECT_EQ(grid.columnLefts[i] - grid.columnLefts[i - 1], c.tile.width());
    }
    if (c.rows > 0) {
        EXPECT_EQ(grid.rowTops.front(), 0);
        EXPECT_EQ(grid.rowTops.back(), c.lastTop);
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, TileGridTable,
                         ::testing::Values(
                             // The last copy starts exactly on the right and on the bottom edge.
                             GridCase{{800, 600}, {40, 30}, 21, 21, 800, 600},
                             // An uneven fit: the last copy starts inside and is cut off.
                             GridCase{{810, 610}, {40, 30}, 21, 21, 800, 600},
                             GridCase{{839, 629}, {40, 30}, 21, 21, 800, 600},
                             GridCase{{840, 630}, {40, 30}, 22, 22, 840, 630},
                             // A tile larger than the surface is still copied once at the corner.
                             GridCase{{50, 20}, {73, 57}, 1, 1, 0, 0},
                             // An empty surface still takes the copy at (0, 0).
                             GridCase{{0, 0}, {73, 57}, 1, 1, 0, 0},
                             // A tile without area gives nothing instead of never ending.
                             GridCase{{800, 600}, {0, 30}, 0, 0, 0, 0},
                             GridCase{{800, 600}, {40, 0}, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<GridCase> &param) {
                             return ::testing::PrintToString(param.param);
                         });

// A 4 by 3 tile whose top-left pixel is red and the rest blue.
QPixmap markedTile() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.setPixelColor(0, 0, Qt::red);
    return QPixmap::fromImage(image);
}

TEST(TileBitmap, CopiesTheWholeTileAtEveryPositionAndCutsOffAtTheEdges) {
    QPixmap target(10, 7);
    TileBitmapModule::TileBitmap(target, QColor(0xFF, 0xC0, 0xFF), markedTile());
    const QImage result = target.toImage();
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool corner = x % 4 == 0 && y % 3 == 0;
            EXPECT_EQ(result.pixelColor(x, y), corner ? QColor(Qt::red) : QColor(Qt::blue))
                << x << "," << y;
        }
    }
}

// On a screen of two device pixels to the pixel the surface has twice the pixels
// each way; the tiles are laid in the window's own pixels, each drawn twice as large.
TEST(TileBitmap, OnAScreenOfTwoDevicePixelsToThePixelTilesInWindowPixels) {
    QPixmap target(20, 14);
    target.setDevicePixelRatio(2);
    TileBitmapModule::TileBitmap(target, QColor(0xFF, 0xC0, 0xFF), markedTile());
    const QImage result = target.toImage();
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 20; ++x) {
            // The red corner of each copy covers 2 by 2 device pixels at every 8 by 6.
            const bool corner = x % 8 < 2 && y % 6 < 2;
            EXPECT_EQ(result.pixelColor(x, y), corner ? QColor(Qt::red) : QColor(Qt::blue))
                << x << "," << y;
        }
    }
}

TEST(TileBitmap, ATileWithoutAreaLeavesTheBackColour) {
    QPixmap target(5, 5);
    target.fill(Qt::black);
    TileBitmapModule::TileBitmap(target, QColor(0xFF, 0xC0, 0xFF), QPixmap());
    EXPECT_EQ(target.toImage().pixelColor(2, 2), QColor(0xFF, 0xC0, 0xFF));
}

TEST(PictureBox, WithoutAPictureKeepsItsDesignSizeAndShowsTheWindowColour) {
    PictureBox box(QSize(73, 57));
    EXPECT_FALSE(box.SetPictureFromData("not a picture"));
    EXPECT_FALSE(box.HasPicture());
    EXPECT_EQ(box.size(), QSize(73, 57));

    QPixmap target(200, 150);
    TileBitmapModule::TileBitmap(target, QColor(0xFF, 0xC0, 0xFF), box);
    const QImage result = target.toImage();
    const QColor window = box.palette().color(QPalette::Window);
    EXPECT_EQ(result.pixelColor(0, 0), window);
    EXPECT_EQ(result.pixelColor(199, 149), window);
}

TEST(PictureBox, SizesItselfToItsPicture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(markedTile().toImage().save(&buffer, "PNG"));

    PictureBox box(QSize(73, 57));
    ASSERT_TRUE(box.SetPictureFromData(png));
    EXPECT_EQ(box.size(), QSize(4, 3));
    EXPECT_EQ(box.Surface().toImage().pixelColor(0, 0), QColor(Qt::red));
}

} // namespace
} // namespace pluvarin
