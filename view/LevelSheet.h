#pragma once
#include <QImage>
#include <QPoint>

#include "level/LevelSet.h"
#include "view/Tiles.h"

namespace zq {

// The sheet: the playfield pictures of the 32 levels in 4 rows of 8, level 1 at the top left, each
// under a caption with its number and name, on a dark ground.
inline constexpr int SheetColumns = 8;
inline constexpr int SheetRows = LevelCount / SheetColumns;
inline constexpr int SheetGap = 16;             // around and between the levels
inline constexpr int CaptionScale = 2;          // image pixels a font pixel
inline constexpr int CaptionHeight = 24;        // the strip above each playfield
inline constexpr QRgb SheetGround = 0xFF202020;
inline constexpr QRgb CaptionColour = 0xFFFFFFFF;

// Where the caption strip of a level (1 to 32) begins; its playfield lies CaptionHeight below.
QPoint SheetPlace(int level);

// The sheet of levels, drawn with the tiles given; a null picture when there is not memory for it.
QImage DrawLevelSheet(const TileSet& tiles, const LevelSet& levels);

} // namespace zq
