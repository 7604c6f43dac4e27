#pragma once
#include <QImage>
#include <QSize>

#include "level/CellBlock.h"
#include "view/Tiles.h"

namespace zq {

// The small picture of a stamp: each cell its tile (a coloured brick in the colour of the stamp's own
// row), shrunk to a thumbnail cell (a quarter of a tile each way) times the largest whole factor, at
// most 4, that keeps the picture within room; at least one thumbnail cell a cell. Drawn at a device
// pixel ratio, which the image carries.
QImage DrawStampPicture(const TileSet& tiles, const CellBlock& stamp, QSize room, qreal ratio = 1);

} // namespace zq
