#pragma once
#include <QImage>
#include <QObject>
#include <QRect>

#include "picture/PlayfieldPicture.h"
#include "view/Tiles.h"

namespace zq {

// The playfield's persistent picture, drawn with a tile set. Nothing is shown until the first drawing,
// which gives it a white 448 by 384 picture; from then on it keeps everything drawn on it. It is drawn
// with the routines of the level's picture (DrawFrame, DrawLevel, DrawCell), straight into the image.
class PlayfieldSurface final : public QObject, public TileCanvas {
    Q_OBJECT
public:
    explicit PlayfieldSurface(const TileSet& tiles)
        : tiles_(tiles)
    {
    }

    bool IsDrawn() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }
    const TileSet& Tiles() const { return tiles_; }

    // Draws a tile at its own size, opaque and unscaled, with its top-left corner at (x, y); what falls
    // outside the surface is clipped away.
    void DrawTile(int x, int y, int tile) override;

    // Forgets the picture (back to nothing drawn).
    void Clear();

signals:
    // The area drawn, after every drawing.
    void changed(const QRect& area);
    // The same where a pixel there is now other than it was (a tile drawn over itself changes none), so
    // that a widget repaints what shows otherwise.
    void pixelsChanged(const QRect& area);

private:
    const TileSet& tiles_;
    QImage picture_;
};

// Whether every tile is exactly the size of a cell, so that a drawn cell covers nothing beyond itself.
bool TilesAreCellSized(const TileSet& tiles);

// The playfield picture of a level (1 to 32) as the editor draws it after a load: the frame, then the
// level; a null image when there is not memory for it.
QImage DrawLevelPicture(const TileSet& tiles, const LevelSet& levels, int level);

} // namespace zq
