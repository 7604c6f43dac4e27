#pragma once
#include <QColor>
#include <vector>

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

// The cells of the current level that differ from the file it is compared with, each marked inside its
// own cell: a ring of colour and a hatch over the brick, so that the brick still shows. Nothing while no
// cell is given. It is drawn over the playfield for as long as it lives.
class DifferingCellMarks final : public PlayfieldOverlay {
public:
    explicit DifferingCellMarks(TPlayfieldImage* playfield);
    ~DifferingCellMarks() override;
    DifferingCellMarks(const DifferingCellMarks&) = delete;
    DifferingCellMarks& operator=(const DifferingCellMarks&) = delete;

    const std::vector<GridCell>& Cells() const { return cells_; }
    void SetCells(std::vector<GridCell> cells);
    void PaintOver(OverlayCanvas& canvas) const override;

private:
    TPlayfieldImage* playfield_;
    std::vector<GridCell> cells_;
};

// The colours of the outline of the cell under the pointer and of the keyboard's cell cursor.
inline const QColor PointedOutlineColour{255, 255, 255};
inline const QColor CursorOutlineColour{255, 220, 0};

// Outlines a cell inside its borders: a black ring and a ring of colour inside it, each as wide as the
// zoom factor, so that the outline shows on every tile.
void DrawCellOutline(OverlayCanvas& canvas, GridCell cell, const QColor& colour);

} // namespace zq
