#pragma once
#include <QColor>

#include "level/CellShapes.h"
#include "ui/PlayfieldOverlay.h"

namespace zq {

class TPlayfieldImage;

// The grid over the level's cells: lines between the cells and the two outer columns under the side
// walls hatched as cells that no edit changes. The lines lie on the cells' borders at every zoom, one
// screen pixel wide. Shown while switched on; it is drawn over the playfield for as long as it lives.
class PlayfieldGrid final : public PlayfieldOverlay {
public:
    explicit PlayfieldGrid(TPlayfieldImage* playfield);
    ~PlayfieldGrid() override;
    PlayfieldGrid(const PlayfieldGrid&) = delete;
    PlayfieldGrid& operator=(const PlayfieldGrid&) = delete;

    bool IsShown() const { return shown_; }
    void SetShown(bool shown);
    void PaintOver(OverlayCanvas& canvas) const override;

private:
    TPlayfieldImage* playfield_;
    bool shown_ = false;
};

// The colours of the outline of the cell under the pointer and of the keyboard's cell cursor.
inline const QColor PointedOutlineColour{255, 255, 255};
inline const QColor CursorOutlineColour{255, 220, 0};

// Outlines a cell inside its borders: a black ring and a ring of colour inside it, each as wide as the
// zoom factor, so that the outline shows on every tile.
void DrawCellOutline(OverlayCanvas& canvas, GridCell cell, const QColor& colour);

} // namespace zq
