#pragma once
#include <QImage>
#include <QPoint>

#include "picture/LevelSheet.h"
#include "view/Tiles.h"

namespace zq {

// The sheet of levels as an image, drawn with the tiles given; a null image when there is not memory
// for it.
QImage DrawLevelSheet(const TileSet& tiles, const LevelSet& levels);

} // namespace zq
