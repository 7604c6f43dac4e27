#pragma once
#include <vector>

#include "level/Cells.h"

namespace zq {

// The one mapping from the playfield's pixels to the level's cells. The grid's cells are the size of a
// tile, and grid row 0 is the fourth row of tiles, below the top wall: cells above the grid have a
// negative row, those left of the picture a negative column.

// The grid cell that pixel (x, y) of the playfield lies in, inside the grid or not.
GridCell CellAtPixel(int x, int y);

// The grid cells that the straight line from the middle of pixel (x0, y0) to the middle of pixel
// (x1, y1) passes through, in order from the start, without the start's own cell. The pointer's
// positions during a drag arrive far apart; a stroke paints every cell between two of them.
std::vector<GridCell> CellsAlongLine(int x0, int y0, int x1, int y1);

} // namespace zq
