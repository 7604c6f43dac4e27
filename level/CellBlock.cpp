/*
 * Copies, moves, mirrors and shifts rectangles of brick codes within one level's grid, editing the
 * LevelSet in place. Regions include both corners; moves and flips first clip theirs with
 * EditablePart, so the columns under the walls stay untouched. A move or shift copies the old
 * codes into a CellBlock before writing, since source and target may overlap.
 */
#include "level/CellBlock.h"

#include <algorithm>
#include <utility>

namespace zq {

namespace {

BrickCode& Cell(LevelSet& levels, int level, int row, int column)
{
    return levels.LevelGrids[CellIndex(level, row, column)];
}

} // namespace

CellRegion SpannedRegion(GridCell corner, GridCell opposite)
{
    return {std::min(corner.row, opposite.row), std::min(corner.column, opposite.column),
            std::max(corner.row, opposite.row), std::max(corner.column, opposite.column)};
}

CellRegion MovedRegion(const CellRegion& region, int rows, int columns)
{
    return {region.top + rows, region.left + columns, region.bottom + rows, region.right + columns};
}

std::optional<CellRegion> EditablePart(const CellRegion& region)
{
    const CellRegion part{std::max(region.top, EditableArea.top), std::max(region.left, EditableArea.left),
                          std::min(region.bottom, EditableArea.bottom), std::min(region.right, EditableArea.right)};
    // A region wholly outside gives crossed bounds: for column 15 alone, left is max(15, 1) = 15
    // and right is min(15, 14) = 14.
    if (part.top > part.bottom || part.left > part.right)
        return std::nullopt;
    return part;
}

bool IsInside(const CellRegion& outer, const CellRegion& inner)
{
    return inner.top >= outer.top && inner.left >= outer.left && inner.bottom <= outer.bottom &&
           inner.right <= outer.right;
}

// Does no clipping, so the region must lie within the grid. Both corners belong to it, hence the +
// 1 in each size.
CellBlock CopyCells(const LevelSet& levels, int level, const CellRegion& region)
{
    CellBlock block{region.bottom - region.top + 1, region.right - region.left + 1, {}};
    block.cells.reserve(static_cast<std::size_t>(block.rows * block.columns));
    for (int row = region.top; row <= region.bottom; ++row)
        for (int column = region.left; column <= region.right; ++column)
            block.cells.push_back(levels.LevelGrids[CellIndex(level, row, column)]);
    return block;
}

void PutCells(LevelSet& levels, int level, const CellBlock& block, int top, int left, EmptyCellMode empty)
{
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column) {
            const BrickCode code = block.At(row, column);
            // The area test comes before Cell, so a position outside the editable area never
            // reaches the grid as an index.
            if (Contains(EditableArea, {top + row, left + column}) &&
                (code != bcEmpty || empty == EmptyCellMode::Replace))
                Cell(levels, level, top + row, left + column) = code;
        }
}

void MoveCells(LevelSet& levels, int level, const CellRegion& region, int top, int left, EmptyCellMode empty)
{
    const auto lifted = EditablePart(region);
    if (!lifted)
        return;
    const CellBlock block = CopyCells(levels, level, *lifted);
    // The source is emptied before the block is put down; the other way round would wipe bricks
    // that landed in the overlap.
    for (int row = lifted->top; row <= lifted->bottom; ++row)
        for (int column = lifted->left; column <= lifted->right; ++column)
            Cell(levels, level, row, column) = bcEmpty;
    // Clipping may have cut rows or columns off the top or left, so the target shifts by as much:
    // a region from row -2 put at row 3 lands its row 0 at row 5.
    PutCells(levels, level, block, top + lifted->top - region.top, left + lifted->left - region.left, empty);
}

void FlipHorizontally(LevelSet& levels, int level, const CellRegion& region)
{
    const auto part = EditablePart(region);
    if (!part)
        return;
    // The two ends walk inward and stop when they meet, so an odd middle column stays put and no
    // pair is swapped back.
    for (int row = part->top; row <= part->bottom; ++row)
        for (int left = part->left, right = part->right; left < right; ++left, --right)
            std::swap(Cell(levels, level, row, left), Cell(levels, level, row, right));
}

void FlipVertically(LevelSet& levels, int level, const CellRegion& region)
{
    const auto part = EditablePart(region);
    if (!part)
        return;
    for (int top = part->top, bottom = part->bottom; top < bottom; ++top, --bottom)
        for (int column = part->left; column <= part->right; ++column)
            std::swap(Cell(levels, level, top, column), Cell(levels, level, bottom, column));
}

void ShiftEditableCells(LevelSet& levels, int level, ShiftDirection direction)
{
    const CellBlock before = CopyCells(levels, level, EditableArea);
    int rows = 0;
    int columns = 0;
    switch (direction) {
    case ShiftDirection::Up: rows = -1; break;
    case ShiftDirection::Down: rows = 1; break;
    case ShiftDirection::Left: columns = -1; break;
    case ShiftDirection::Right: columns = 1; break;
    }
    for (int row = 0; row < before.rows; ++row)
        for (int column = 0; column < before.columns; ++column) {
            // Adding the size keeps the remainder from going negative: up from row 0 gives (0 - 1
            // + 16) % 16 = 15, the bottom row.
            const int toRow = (row + rows + before.rows) % before.rows;
            const int toColumn = (column + columns + before.columns) % before.columns;
            Cell(levels, level, EditableArea.top + toRow, EditableArea.left + toColumn) = before.At(row, column);
        }
}

} // namespace zq
