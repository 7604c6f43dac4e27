/*
 * Keeps the playfield's picture, draws tiles into it and signals the area touched; whole level
 * pictures are made separately, as images of their own.
 */
#include "view/Playfield.h"

#include <algorithm>

namespace zq {

void PlayfieldSurface::DrawTile(int x, int y, int tile)
{
    // Made at the first drawing; if memory runs out it stays null, nothing is signalled, and the
    // next call tries again.
    if (picture_.isNull()) {
        picture_ = QImage(PlayfieldWidth, PlayfieldHeight, QImage::Format_RGB32);
        if (picture_.isNull())
            return;
        picture_.fill(Qt::white);
    }
    QImage converted;
    const PixelCopy copy = CopyPixels(PixelsOf(picture_), x, y,
                                      TilePixels::ViewOf(tiles_.at(static_cast<std::size_t>(tile)), converted));
    if (copy.area.IsEmpty())
        return;
    const QRect area(copy.area.x, copy.area.y, copy.area.width, copy.area.height);
    emit changed(area);
    if (copy.changed)
        emit pixelsChanged(area);
}

void PlayfieldSurface::Clear()
{
    // No signal goes out here, so whoever clears the surface must see to the repaint.
    picture_ = QImage();
}

bool TilesAreCellSized(const TileSet& tiles)
{
    // A null tile has size 0 by 0 and so makes the answer false.
    return std::all_of(tiles.begin(), tiles.end(),
                       [](const QImage& tile) { return tile.size() == QSize(TileWidth, TileHeight); });
}

QImage DrawLevelPicture(const TileSet& tiles, const LevelSet& levels, int level)
{
    const TilePixels pixels(tiles);
    return ImageOf(DrawLevelPicture(pixels.Views(), levels, level));
}

} // namespace zq
