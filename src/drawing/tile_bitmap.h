#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QSize>

namespace pluvarin {

class PictureBox;

// Where the copies of a tile go: every column left edge paired with every row top.
struct TileGrid {
    QList<int> columnLefts;
    QList<int> rowTops;
};

// The positions of the tile copies over a surface, in pixels, laid edge to edge
// from the top-left corner. Both bounds are inclusive, so a copy that starts exactly
// on the right or bottom edge is still placed (and cut off when drawn). A tile
// without area gives no positions: its step would never move on.
TileGrid tileGrid(QSize target, QSize tile);

namespace TileBitmapModule {

// Covers the persistent image from which a window repaints itself with copies of
// the tile: first the whole image in the window's back colour, then one plain copy
// of the whole tile at every position of tileGrid. Qt has no scale modes: coordinates
// are pixels throughout, so nothing needs saving or restoring around the copies.
void TileBitmap(QPixmap &target, const QColor &targetBackColour, const QPixmap &tile);

// The same with the picture box that holds the tile.
void TileBitmap(QPixmap &target, const QColor &targetBackColour, const PictureBox &tile);

} // namespace TileBitmapModule

} // namespace pluvarin
