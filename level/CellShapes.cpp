/*
 * Works out which cells a shape covers (mirror images, lines, rectangles, areas of one brick code)
 * and returns them as lists. Nothing here changes a level, and only FloodRegion reads one. The
 * mirror, line and rectangle routines do no clipping, so corners outside the grid give cells
 * outside it.
 */
#include "level/CellShapes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

namespace zq {

GridCell NearestEditableCell(GridCell cell)
{
    return {std::clamp(cell.row, 0, GridRows - 1), std::clamp(cell.column, FirstEditableColumn, LastEditableColumn)};
}

GridCell MirrorCell(GridCell cell)
{
    return {cell.row, GridColumns - 1 - cell.column};
}

std::vector<GridCell> MirroredCells(const std::vector<GridCell>& cells, MirrorLines lines)
{
    std::vector<GridCell> mirrored;
    std::set<GridCell> seen;
    const auto put = [&](GridCell cell) {
        // A cell comes up twice when the input holds both it and its mirror cell; the set lets
        // only the first through, while the vector keeps the order.
        if (seen.insert(cell).second)
            mirrored.push_back(cell);
    };
    for (const GridCell& cell : cells) {
        const GridCell acrossRows{GridRows - 1 - cell.row, cell.column};
        put(cell);
        if (lines.leftRight)
            put(MirrorCell(cell));
        if (lines.topBottom)
            put(acrossRows);
        // With both lines on, the diagonal image is needed too: (2, 3) gives (2, 3), (2, 12), (13,
        // 3) and (13, 12).
        if (lines.leftRight && lines.topBottom)
            put(MirrorCell(acrossRows));
    }
    return mirrored;
}

// Bresenham's rule picks one of two equally near cells by the direction it walks in; walking always
// from the smaller end keeps the set the same for both orders.
std::vector<GridCell> LineCells(GridCell from, GridCell to)
{
    const bool reversed = to < from;
    // Cells compare by row first, so start never has the larger row. stepY is -1 only when the
    // rows are equal, and then the row step is never taken.
    const GridCell start = reversed ? to : from;
    const GridCell end = reversed ? from : to;
    const int dx = std::abs(end.column - start.column);
    const int dy = -std::abs(end.row - start.row);
    const int stepX = start.column < end.column ? 1 : -1;
    const int stepY = start.row < end.row ? 1 : -1;
    int error = dx + dy;

    std::vector<GridCell> cells;
    GridCell at = start;
    for (;;) {
        cells.push_back(at);
        if (at == end)
            break;
        // Both tests use the error from before either step, so one pass can step diagonally. From
        // (0, 0) to (1, 2) error starts at 1: doubled 2 steps both ways to (1, 1), then doubled 4
        // steps the column alone to (1, 2).
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.column += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.row += stepY;
        }
    }
    if (reversed)
        std::reverse(cells.begin(), cells.end());
    return cells;
}

namespace {

struct CellRange {
    int top;
    int left;
    int bottom;
    int right;
};

CellRange RangeOf(GridCell corner, GridCell opposite)
{
    return {std::min(corner.row, opposite.row), std::min(corner.column, opposite.column),
            std::max(corner.row, opposite.row), std::max(corner.column, opposite.column)};
}

} // namespace

std::vector<GridCell> RectangleOutlineCells(GridCell corner, GridCell opposite)
{
    const CellRange range = RangeOf(corner, opposite);
    std::vector<GridCell> cells;
    // Testing each cell once, instead of walking four sides, keeps corners and rectangles of one
    // row or column free of duplicates.
    for (int row = range.top; row <= range.bottom; ++row)
        for (int column = range.left; column <= range.right; ++column)
            if (row == range.top || row == range.bottom || column == range.left || column == range.right)
                cells.push_back({row, column});
    return cells;
}

std::vector<GridCell> FilledRectangleCells(GridCell corner, GridCell opposite)
{
    const CellRange range = RangeOf(corner, opposite);
    std::vector<GridCell> cells;
    for (int row = range.top; row <= range.bottom; ++row)
        for (int column = range.left; column <= range.right; ++column)
            cells.push_back({row, column});
    return cells;
}

std::vector<GridCell> FloodRegion(const LevelSet& levels, int level, GridCell start)
{
    if (!IsEditableCell(start))
        return {};
    const auto code = [&](GridCell cell) { return levels.LevelGrids[CellIndex(level, cell.row, cell.column)]; };
    const BrickCode wanted = code(start);
    std::array<bool, CellsPerLevel> reached{};
    const auto mark = [&](GridCell cell) -> bool& { return reached[static_cast<std::size_t>(cell.row * GridColumns + cell.column)]; };

    std::vector<GridCell> pending{start};
    mark(start) = true;
    while (!pending.empty()) {
        const GridCell cell = pending.back();
        pending.pop_back();
        for (const GridCell next : {GridCell{cell.row - 1, cell.column}, GridCell{cell.row + 1, cell.column},
                                    GridCell{cell.row, cell.column - 1}, GridCell{cell.row, cell.column + 1}}) {
            // The area test must come first, as mark and code use the cell as an index. Marking on
            // push, not on pop, keeps a cell with several matching neighbours from being stacked
            // twice.
            if (IsEditableCell(next) && !mark(next) && code(next) == wanted) {
                mark(next) = true;
                pending.push_back(next);
            }
        }
    }
    // The stack reaches cells in no fixed row order, so the marks are scanned to list them row by
    // row.
    std::vector<GridCell> region;
    for (int row = 0; row < GridRows; ++row)
        for (int column = FirstEditableColumn; column <= LastEditableColumn; ++column)
            if (reached[static_cast<std::size_t>(row * GridColumns + column)])
                region.push_back({row, column});
    return region;
}

} // namespace zq
