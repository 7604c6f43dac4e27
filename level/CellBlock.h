#pragma once
#include <optional>
#include <vector>

#include "level/BrickCode.h"
#include "level/Cells.h"
#include "level/LevelDocument.h"
#include "level/LevelSet.h"

namespace zq {

// Blocks of cells and the regions they come from. Columns 0 and 15 lie under the side walls; every
// routine here leaves them as they are.

// The rectangle spanned by two corner cells, given in any order.
CellRegion SpannedRegion(GridCell corner, GridCell opposite);
// The region moved by a number of rows and columns.
CellRegion MovedRegion(const CellRegion& region, int rows, int columns);
// The part of a region inside the editable area, or nothing.
std::optional<CellRegion> EditablePart(const CellRegion& region);
bool IsInside(const CellRegion& outer, const CellRegion& inner);

// A rectangle of brick codes lifted from a level, row by row.
struct CellBlock {
    int rows = 0;
    int columns = 0;
    std::vector<BrickCode> cells;   // rows * columns, the top row first

    BrickCode At(int row, int column) const { return cells[static_cast<std::size_t>(row * columns + column)]; }
    bool operator==(const CellBlock&) const = default;
};

// What a block's empty cells do where it is put: replace the cells under them, or leave them as they
// are (transparent).
enum class EmptyCellMode { Replace, Transparent };

// The cells of a region of a level (1 to 32).
CellBlock CopyCells(const LevelSet& levels, int level, const CellRegion& region);
// Puts a block's cells into a level with its top-left cell at (top, left), empty ones included unless
// they are transparent; the cells that would fall outside the editable area are left out.
void PutCells(LevelSet& levels, int level, const CellBlock& block, int top, int left,
              EmptyCellMode empty = EmptyCellMode::Replace);
// Lifts the cells of a region and puts them down with the region's top-left cell at (top, left): they
// replace the cells under them (empty ones only where they are not transparent), and the cells they
// left become empty where no brick of theirs lands. The region is taken inside the editable area.
void MoveCells(LevelSet& levels, int level, const CellRegion& region, int top, int left,
               EmptyCellMode empty = EmptyCellMode::Replace);

// Mirrors the cells of a region (taken inside the editable area) left to right, or top to bottom.
void FlipHorizontally(LevelSet& levels, int level, const CellRegion& region);
void FlipVertically(LevelSet& levels, int level, const CellRegion& region);

// Moves every editable cell of a level by one cell; the row or column pushed over the edge comes back
// on the other side, so that no brick is lost.
enum class ShiftDirection { Up, Down, Left, Right };
void ShiftEditableCells(LevelSet& levels, int level, ShiftDirection direction);

} // namespace zq
