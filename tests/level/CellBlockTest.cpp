// Blocks of cells: flips of a region, shifts of the editable area, moves of a block, and the outer
// columns under the side walls, which none of them may change.
#include "level/CellBlock.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace zq::test {
namespace {

constexpr int Level = 7;

// Level 7 and its neighbours filled with bricks at random (always the same ones), so that any cell that
// lands in a wrong place shows.
LevelSet RandomBricks()
{
    LevelSet levels;
    std::mt19937 random(21);
    for (auto& cell : levels.LevelGrids)
        cell = static_cast<BrickCode>(random() % 4);
    return levels;
}

std::string Name(const CellRegion& region)
{
    return "rows " + std::to_string(region.top) + "-" + std::to_string(region.bottom) + ", columns " +
           std::to_string(region.left) + "-" + std::to_string(region.right);
}

// Every cell of every level holds what expected(level, row, column) gives: the cell of before it came from.
void ExpectCells(const LevelSet& after, const LevelSet& before,
                 const std::function<BrickCode(int row, int column)>& expectedInLevel)
{
    for (int level = 1; level <= LevelCount; ++level)
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column) {
                const BrickCode expected = level == Level ? expectedInLevel(row, column)
                                                          : before.LevelGrids[CellIndex(level, row, column)];
                ASSERT_EQ(after.LevelGrids[CellIndex(level, row, column)], expected)
                    << "level " << level << " row " << row << " column " << column;
            }
}

BrickCode Before(const LevelSet& before, int row, int column)
{
    return before.LevelGrids[CellIndex(Level, row, column)];
}

TEST(CellBlockTest, FlipsMirrorTheRegionInsideTheEditableAreaOnly)
{
    const CellRegion regions[] = {
        CellRegion::Cell(4, 4),
        {3, 2, 3, 9},       // one row, an even width
        {2, 5, 10, 9},      // an odd width and height
        EditableArea,
        CellRegion::WholeLevel(),   // the outer columns stay: the editable area flips
        {0, 0, 5, 3},       // reaches into column 0: columns 1 to 3 flip
    };
    for (const CellRegion& region : regions) {
        SCOPED_TRACE(Name(region));
        const CellRegion part = *EditablePart(region);
        const LevelSet before = RandomBricks();

        LevelSet levels = before;
        FlipHorizontally(levels, Level, region);
        ExpectCells(levels, before, [&](int row, int column) {
            return Contains(part, {row, column}) ? Before(before, row, part.left + part.right - column)
                                               : Before(before, row, column);
        });

        levels = before;
        FlipVertically(levels, Level, region);
        ExpectCells(levels, before, [&](int row, int column) {
            return Contains(part, {row, column}) ? Before(before, part.top + part.bottom - row, column)
                                               : Before(before, row, column);
        });
    }
}

TEST(CellBlockTest, ShiftsMoveTheEditableCellsByOneAndWrapAround)
{
    const struct {
        ShiftDirection direction;
        const char* name;
        int rows, columns;
    } cases[] = {
        {ShiftDirection::Up, "up", -1, 0},
        {ShiftDirection::Down, "down", 1, 0},
        {ShiftDirection::Left, "left", 0, -1},
        {ShiftDirection::Right, "right", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelSet before = RandomBricks();
        LevelSet levels = before;
        ShiftEditableCells(levels, Level, c.direction);
        ExpectCells(levels, before, [&](int row, int column) {
            if (!Contains(EditableArea, {row, column}))
                return Before(before, row, column);
            const int fromRow = (row - c.rows + GridRows) % GridRows;
            const int fromColumn = FirstEditableColumn +
                                   (column - FirstEditableColumn - c.columns + EditableColumns) % EditableColumns;
            return Before(before, fromRow, fromColumn);
        });
        // Nothing is lost: shifting all the way round gives the level back.
        const int round = c.rows != 0 ? GridRows : EditableColumns;
        for (int i = 1; i < round; ++i)
            ShiftEditableCells(levels, Level, c.direction);
        EXPECT_EQ(levels, before);
    }
}

// With transparent empty cells a moved block's empty cells leave what lies under them (after its old
// place is emptied) as it is; its bricks land as with opaque ones.
TEST(CellBlockTest, MovedCellsReplaceTheCellsUnderThemAndLeaveTheirPlaceEmpty)
{
    const struct {
        CellRegion region;
        int top, left;
    } cases[] = {
        {{2, 3, 4, 6}, 3, 3},      // one row down, overlapping its old place
        {{2, 3, 4, 6}, 2, 1},      // to the left edge of the editable area
        {{0, 1, 15, 14}, 0, 1},    // everything, not moved
        {{5, 5, 6, 6}, 14, 13},    // past the corner: the cells outside are left out
        {{1, 0, 2, 3}, 8, 0},      // a region over column 0: only its editable part moves
    };
    for (const EmptyCellMode mode : {EmptyCellMode::Replace, EmptyCellMode::Transparent})
        for (const auto& c : cases) {
            SCOPED_TRACE(Name(c.region) + " to " + std::to_string(c.top) + ", " + std::to_string(c.left) +
                         (mode == EmptyCellMode::Transparent ? ", transparent" : ", opaque"));
            const LevelSet before = RandomBricks();
            LevelSet levels = before;
            MoveCells(levels, Level, c.region, c.top, c.left, mode);
            const CellRegion moved = MovedRegion(c.region, c.top - c.region.top, c.left - c.region.left);
            ExpectCells(levels, before, [&](int row, int column) {
                if (!Contains(EditableArea, {row, column}))
                    return Before(before, row, column);
                if (Contains(moved, {row, column})) {
                    const int fromRow = row - moved.top + c.region.top;
                    const int fromColumn = column - moved.left + c.region.left;
                    const bool seeThrough = mode == EmptyCellMode::Transparent;
                    if (Contains(EditableArea, {fromRow, fromColumn}) &&
                        (!seeThrough || Before(before, fromRow, fromColumn) != bcEmpty))
                        return Before(before, fromRow, fromColumn);
                }
                return Contains(c.region, {row, column}) ? bcEmpty : Before(before, row, column);
            });
        }
}

TEST(CellBlockTest, CopiedCellsPutBackGiveTheLevelUnchanged)
{
    const LevelSet before = RandomBricks();
    const CellRegion region{3, 2, 9, 12};
    const CellBlock block = CopyCells(before, Level, region);
    ASSERT_EQ(block.rows, 7);
    ASSERT_EQ(block.columns, 11);
    EXPECT_EQ(block.At(6, 10), Before(before, 9, 12));
    LevelSet levels = before;
    MoveCells(levels, Level, region, 0, 1);
    PutCells(levels, Level, block, region.top, region.left);
    EXPECT_EQ(CopyCells(levels, Level, region), block);
}

} // namespace
} // namespace zq::test
