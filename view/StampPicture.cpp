/*
 * Draws a block of cells as a small image on white, first choosing a whole enlargement from the
 * room, then scaling each cell's tile into its place.
 */
#include "view/StampPicture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "picture/PlayfieldPicture.h"
#include "view/LevelOverview.h"

namespace zq {

namespace {

constexpr int LargestFactor = 4;

} // namespace

QImage DrawStampPicture(const TileSet& tiles, const CellBlock& stamp, QSize room, qreal ratio)
{
    // An empty stamp counts as one cell here, which avoids a division by zero; the loops below
    // then draw nothing and the image stays white.
    const int columns = std::max(stamp.columns, 1);
    const int rows = std::max(stamp.rows, 1);
    // With thumbnail cells 7 wide, 5 columns in a room of 100 give 100 / 35 = 2. A room too small
    // gives 0, raised to 1, so the picture can then exceed it.
    const int factor = std::clamp(std::min(room.width() / (columns * ThumbnailCellWidth),
                                           room.height() / (rows * ThumbnailCellHeight)),
                                  1, LargestFactor);
    const QSize cell(ThumbnailCellWidth * factor, ThumbnailCellHeight * factor);
    // Rounded up so that a part of a device pixel still gets a whole one: 35 at ratio 1.25 is
    // 43.75, so 44.
    QImage picture(static_cast<int>(std::ceil(columns * cell.width() * ratio)),
                   static_cast<int>(std::ceil(rows * cell.height() * ratio)), QImage::Format_RGB32);
    // Set before the painter starts, so that the drawing below is in logical pixels.
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < stamp.rows; ++row) {
        for (int column = 0; column < stamp.columns; ++column) {
            const QImage& tile = tiles[static_cast<std::size_t>(TileForCell(stamp.At(row, column), row))];
            if (tile.isNull())
                continue;
            // A tile larger than a cell shows only its cell's part, as on the playfield.
            painter.drawImage(QRect(QPoint(column * cell.width(), row * cell.height()), cell), tile,
                              QRect(0, 0, std::min(tile.width(), TileWidth), std::min(tile.height(), TileHeight)));
        }
    }
    return picture;
}

} // namespace zq
