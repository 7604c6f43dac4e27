#pragma once
#include <vector>

#include "level/Cells.h"
#include "level/LevelSet.h"

namespace zq {

// The editable cell nearest to a cell anywhere: its row and column each kept within the editable ones.
GridCell NearestEditableCell(GridCell cell);

// The cell across the vertical centre line of the grid: column c and column 15 - c swap places.
GridCell MirrorCell(GridCell cell);

// The mirror lines that mirror drawing puts bricks across: the vertical centre line of the grid
// (column c and column 15 - c) and the horizontal one (row r and row 15 - r).
struct MirrorLines {
    bool leftRight = false;
    bool topBottom = false;
};

// The cells given and their mirror cells across the lines that are on, each cell once, in the order the
// cells are given, each followed by its mirror cells: with both lines on, a cell stands for four.
std::vector<GridCell> MirroredCells(const std::vector<GridCell>& cells, MirrorLines lines);

// The cells of the straight line from one cell to another, both ends included, in order from `from`,
// by Bresenham's rule on cell coordinates. The set of cells is the same whichever end comes first.
std::vector<GridCell> LineCells(GridCell from, GridCell to);

// The rectangle of cells that two corner cells span, in either order: its outline, or every cell of it,
// each cell once, row by row.
std::vector<GridCell> RectangleOutlineCells(GridCell corner, GridCell opposite);
std::vector<GridCell> FilledRectangleCells(GridCell corner, GridCell opposite);

// The editable cells of a level (1 to 32) joined to start through sides, not corners, that hold the
// same brick code as start, start included, row by row. Empty for a start that is not editable.
std::vector<GridCell> FloodRegion(const LevelSet& levels, int level, GridCell start);

} // namespace zq
