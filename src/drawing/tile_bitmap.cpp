#include "drawing/tile_bitmap.h"

#include "drawing/picture_box.h"

#include <QPainter>

namespace pluvarin {

namespace {

// Steps from 0 by the step for as long as the value is not past the bound.
QList<int> stepsUpTo(int bound, int step) {
    QList<int> values;
    if (step <= 0)
        return values;
    for (qint64 value = 0; value <= bound; value += step)
        values.append(static_cast<int>(value));
    return values;
}

} // namespace

TileGrid tileGrid(QSize target, QSize tile) {
    if (tile.width() <= 0 || tile.height() <= 0)
        return {};
    return {stepsUpTo(target.width(), tile.width()), stepsUpTo(target.height(), tile.height())};
}

namespace TileBitmapModule {

void TileBitmap(QPixmap &target, const QColor &targetBackColour, const QPixmap &tile) {
    if (target.isNull())
        return;
    target.fill(targetBackColour);
    const TileGrid grid =
        tileGrid(target.deviceIndependentSize().toSize(), tile.deviceIndependentSize().toSize());
    QPainter painter(&target);
    // A plain copy: the tile replaces what lies under it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const int y : grid.rowTops) {
        for (const int x : grid.columnLefts)
            painter.drawPixmap(x, y, tile);
    }
}

void TileBitmap(QPixmap &target, const QColor &targetBackColour, const PictureBox &tile) {
    TileBitmap(target, targetBackColour, tile.Surface());
}

} // namespace TileBitmapModule

} // namespace pluvarin
