#pragma once
#include <optional>

#include "level/LevelSet.h"
#include "picture/PalettePicture.h"
#include "picture/PixelBuffer.h"
#include "picture/PlayfieldPicture.h"
#include "picture/Tiles.h"

namespace zq {

// The sheet: the playfield pictures of the 32 levels in 4 rows of 8, level 1 at the top left, each
// under a caption with its number and name, on a dark ground.
inline constexpr int SheetColumns = 8;
inline constexpr int SheetRows = LevelCount / SheetColumns;
inline constexpr int SheetGap = 16;             // around and between the levels
inline constexpr int CaptionScale = 2;          // image pixels a font pixel
inline constexpr int CaptionHeight = 24;        // the strip above each playfield
inline constexpr Pixel SheetGround = 0xFF202020;
inline constexpr Pixel CaptionColour = 0xFFFFFFFF;
inline constexpr int SheetWidth = SheetColumns * (PlayfieldWidth + SheetGap) + SheetGap;
inline constexpr int SheetHeight = SheetRows * (CaptionHeight + PlayfieldHeight + SheetGap) + SheetGap;

struct SheetPoint {
    int x = 0;
    int y = 0;
};

// Where the caption strip of a level (1 to 32) begins; its playfield lies CaptionHeight below.
SheetPoint SheetPlace(int level);

// The sheet of levels, drawn with the tiles given; a null picture when there is not memory for it.
PixelBuffer DrawLevelSheet(const TileViews& tiles, const LevelSet& levels);

// The same sheet as a palette picture, its palette in the order a PNG file of it keeps (so it is written
// without being read again); none when the tiles and the sheet's own colours are more than 256
// together, a null picture when there is not memory for it.
std::optional<PalettePicture> DrawPaletteSheet(const TileViews& tiles, const LevelSet& levels);

} // namespace zq
