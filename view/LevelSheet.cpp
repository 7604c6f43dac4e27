/*
 * Draws the sheet of levels from the tiles' pixels as a QImage.
 */
#include "view/LevelSheet.h"

namespace zq {

QImage DrawLevelSheet(const TileSet& tiles, const LevelSet& levels)
{
    const TilePixels pixels(tiles);
    return ImageOf(DrawLevelSheet(pixels.Views(), levels));
}

} // namespace zq
