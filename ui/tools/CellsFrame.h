#pragma once
#include "level/Cells.h"
#include "ui/PlayfieldOverlay.h"

namespace zq {

// The frame around a rectangle of cells that is picked up or about to be put down (the selection, a
// stamp under the pointer): a dashed line of two colours inside the cells' borders, seen on every tile.
void DrawCellsFrame(OverlayCanvas& canvas, const CellRegion& region);

} // namespace zq
