#pragma once
#include "level/LevelSet.h"

namespace zq {

// The one way every layer names the cells of a level's grid: a cell, a rectangle of cells, the area the
// editor may change, and whether a cell lies in it.

// A cell of a level's grid, row and column from 0; a cell may lie outside the grid (a pointer beyond
// the level's cells, or over the walls), and the routines that take one say where they accept such a cell.
struct GridCell {
    int row = 0;
    int column = 0;
    bool operator==(const GridCell&) const = default;
    auto operator<=>(const GridCell&) const = default;
};

// A rectangle of grid cells of one level, from (top, left) to (bottom, right), both corners included.
struct CellRegion {
    int top = 0;
    int left = 0;
    int bottom = GridRows - 1;
    int right = GridColumns - 1;

    static constexpr CellRegion Cell(int row, int column) { return {row, column, row, column}; }
    static constexpr CellRegion WholeLevel() { return {}; }
    constexpr bool IsSingleCell() const { return top == bottom && left == right; }
    bool operator==(const CellRegion&) const = default;
};

// The cells that the editor may change: every grid row of grid columns 1 to 14. Columns 0 and 15 lie
// under the side walls; no edit changes them.
inline constexpr CellRegion EditableArea{0, FirstEditableColumn, GridRows - 1, LastEditableColumn};
inline constexpr int EditableColumns = LastEditableColumn - FirstEditableColumn + 1;

// Whether a region holds a cell.
constexpr bool Contains(const CellRegion& region, GridCell cell)
{
    return cell.row >= region.top && cell.row <= region.bottom && cell.column >= region.left &&
           cell.column <= region.right;
}

// The smallest region that holds a region and a cell.
constexpr CellRegion Around(const CellRegion& region, GridCell cell)
{
    return {cell.row < region.top ? cell.row : region.top, cell.column < region.left ? cell.column : region.left,
            cell.row > region.bottom ? cell.row : region.bottom, cell.column > region.right ? cell.column : region.right};
}

// Whether a cell lies in the grid, its two outer columns included.
constexpr bool IsInsideGrid(GridCell cell)
{
    return Contains(CellRegion::WholeLevel(), cell);
}

// Whether a cell is one the editor may change: inside the grid and not in the two outer columns.
constexpr bool IsEditableCell(GridCell cell)
{
    return Contains(EditableArea, cell);
}

} // namespace zq
