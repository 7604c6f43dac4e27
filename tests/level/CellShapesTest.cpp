// The cells of the shapes the tools draw, the region a flood fill reaches, and mirror cells.
#include "level/CellShapes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "tests/level/LevelDrawnAsText.h"

namespace zq::test {
namespace {

// Cells are compared as text, such as "(2,1)(2,2)", so order and duplicates count, and a failed
// check prints the cells instead of raw bytes. An empty list gives an empty text.
std::string Text(const std::vector<GridCell>& cells)
{
    std::string text;
    for (const GridCell& cell : cells)
        text += "(" + std::to_string(cell.row) + "," + std::to_string(cell.column) + ")";
    return text;
}

// Takes its argument by value, so the caller's list keeps its own order; the line test below still
// needs that order after sorting.
std::vector<GridCell> Sorted(std::vector<GridCell> cells)
{
    std::ranges::sort(cells);
    return cells;
}

struct LineCase {
    const char* name;
    GridCell from;
    GridCell to;
    std::vector<GridCell> cells;   // in order from `from`
};

TEST(CellShapes, LineCellsFollowBresenhamInOrderFromThePress)
{
    // The expected rows are the exact ones rounded to the nearest cell. From (0,0) to (2,5) the
    // row rises 0.4 a column: 0, 0.4, 0.8, 1.2, 1.6, 2 gives 0, 0, 1, 1, 2, 2. In the last case
    // column 2 lies at exactly 0.5, and the tie goes to row 1.
    const LineCase cases[] = {
        {"one cell", {4, 4}, {4, 4}, {{4, 4}}},
        {"row to the right", {2, 1}, {2, 4}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {"column upwards", {5, 3}, {2, 3}, {{5, 3}, {4, 3}, {3, 3}, {2, 3}}},
        {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"shallow", {0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        {"steep backwards", {5, 2}, {0, 0}, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {"even step, a tie at each half", {0, 0}, {1, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(LineCells(c.from, c.to)), Text(c.cells));
    }
}

// Ties are what could make the two directions differ: from (7,5) to (8,7) the middle column lies
// at row 7.5, and both walks must settle on the same cell. Running through the whole grid as far
// end covers both slopes, all directions and the line of a single cell.
TEST(CellShapes, ALineHasTheSameCellsWhicheverEndComesFirst)
{
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            const GridCell from{7, 5};
            const GridCell to{row, column};
            const std::vector<GridCell> forth = LineCells(from, to);
            std::vector<GridCell> back = LineCells(to, from);
            SCOPED_TRACE(Text({from, to}));
            EXPECT_EQ(Sorted(forth), Sorted(back));
            // Reversed only after the sorted comparison, which tells a wrong set of cells apart
            // from a mere wrong order.
            std::ranges::reverse(back);
            EXPECT_EQ(forth, back);   // the same order, walked the other way
            // One cell a step along the longer side: no gaps, no doubles.
            EXPECT_EQ(forth.size(), static_cast<std::size_t>(std::max(std::abs(row - 7), std::abs(column - 5)) + 1));
        }
}

// Both functions must list cells row by row from the top left, whichever corner is given first.
// The texts are compared unsorted, so a result that merely holds the right cells fails.
TEST(CellShapes, RectanglesSpanTheCellsOfTwoCornersInEitherOrder)
{
    struct Case {
        const char* name;
        GridCell corner;
        GridCell opposite;
        std::vector<GridCell> outline;
        std::vector<GridCell> filled;
    };
    const Case cases[] = {
        {"one cell", {3, 3}, {3, 3}, {{3, 3}}, {{3, 3}}},
        {"one row", {1, 4}, {1, 2}, {{1, 2}, {1, 3}, {1, 4}}, {{1, 2}, {1, 3}, {1, 4}}},
        {"three by three, corners swapped", {4, 3}, {2, 1},
         {{2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 3}, {4, 1}, {4, 2}, {4, 3}},
         {{2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}}},
        {"two by two", {0, 14}, {1, 15}, {{0, 14}, {0, 15}, {1, 14}, {1, 15}}, {{0, 14}, {0, 15}, {1, 14}, {1, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(RectangleOutlineCells(c.corner, c.opposite)), Text(c.outline));
        EXPECT_EQ(Text(RectangleOutlineCells(c.opposite, c.corner)), Text(c.outline));
        EXPECT_EQ(Text(FilledRectangleCells(c.corner, c.opposite)), Text(c.filled));
        EXPECT_EQ(Text(FilledRectangleCells(c.opposite, c.corner)), Text(c.filled));
    }
    // The outline of a 16 by 16 square has 4 * 16 - 4 = 60 cells, as each corner belongs to two
    // sides but is listed once.
    EXPECT_EQ(RectangleOutlineCells({0, 0}, {15, 15}).size(), 60u);
    EXPECT_EQ(FilledRectangleCells({0, 0}, {15, 15}).size(), 256u);
}

// The mirror keeps the row and turns column c into 15 - c, without clamping: column 20 becomes -5.
// The nearest editable cell clamps instead, rows to 0..15 and columns to 1..14, so (-2,20) becomes
// (0,14).
TEST(CellShapes, MirrorAndNearestEditableCells)
{
    struct Case {
        GridCell cell;
        GridCell mirror;
        GridCell nearest;
    };
    const Case cases[] = {
        {{0, 1}, {0, 14}, {0, 1}},   {{5, 7}, {5, 8}, {5, 7}},      {{15, 14}, {15, 1}, {15, 14}},
        {{3, 0}, {3, 15}, {3, 1}},   {{3, 15}, {3, 0}, {3, 14}},    {{-2, 20}, {-2, -5}, {0, 14}},
        {{16, -3}, {16, 18}, {15, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text({c.cell}));
        EXPECT_EQ(MirrorCell(c.cell), c.mirror);
        // Holds outside the grid too, because 15 - (15 - c) is c again; a clamping mirror would
        // lose the cell (-2,20) here.
        EXPECT_EQ(MirrorCell(MirrorCell(c.cell)), c.cell);
        EXPECT_EQ(NearestEditableCell(c.cell), c.nearest);
        EXPECT_TRUE(IsEditableCell(c.nearest));
    }
    // Columns 0 and 15 are never editable, even in a valid row, and rows outside 0..15 are refused
    // in an editable column.
    EXPECT_FALSE(IsEditableCell({0, 0}));
    EXPECT_FALSE(IsEditableCell({0, 15}));
    EXPECT_FALSE(IsEditableCell({16, 5}));
    EXPECT_FALSE(IsEditableCell({-1, 5}));
}

// The order is part of the contract: for each given cell come the cell, its left-right mirror, its
// top-bottom mirror and the mirror across both, leaving out those already listed. In the stroke
// (4,7), (4,8), (4,9) the second cell adds nothing, since it is the first one's mirror.
TEST(CellShapes, MirroredCellsAreTheCellsAndTheirMirrorsAcrossTheLinesThatAreOn)
{
    // The first flag is left-right, the second top-bottom; `none` relies on both being off by
    // default.
    const MirrorLines none{}, leftRight{true, false}, topBottom{false, true}, both{true, true};
    const struct {
        const char* what;
        std::vector<GridCell> cells;
        MirrorLines lines;
        std::vector<GridCell> mirrored;
    } cases[] = {
        {"no line", {{3, 5}}, none, {{3, 5}}},
        {"left-right", {{3, 5}}, leftRight, {{3, 5}, {3, 10}}},
        {"top-bottom", {{3, 5}}, topBottom, {{3, 5}, {12, 5}}},
        {"both", {{3, 5}}, both, {{3, 5}, {3, 10}, {12, 5}, {12, 10}}},
        {"both, from the corners' cells", {{0, 1}, {15, 14}}, both, {{0, 1}, {0, 14}, {15, 1}, {15, 14}}},
        {"next to both centre lines", {{7, 7}}, both, {{7, 7}, {7, 8}, {8, 7}, {8, 8}}},
        {"a cell and its mirror given, left-right", {{2, 4}, {2, 11}}, leftRight, {{2, 4}, {2, 11}}},
        {"a cell and its mirror given, top-bottom", {{2, 4}, {13, 4}, {2, 4}}, topBottom, {{2, 4}, {13, 4}}},
        {"a stroke across the centre, both", {{4, 7}, {4, 8}, {4, 9}}, both,
         {{4, 7}, {4, 8}, {11, 7}, {11, 8}, {4, 9}, {4, 6}, {11, 9}, {11, 6}}},
        {"a cell given twice, no line", {{6, 6}, {6, 6}}, none, {{6, 6}}},
        {"nothing", {}, both, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<GridCell> mirrored = MirroredCells(c.cells, c.lines);
        EXPECT_EQ(Text(mirrored), Text(c.mirrored));
        // What is mirrored once holds its own mirrors: mirroring it again adds nothing.
        EXPECT_EQ(Text(MirroredCells(mirrored, c.lines)), Text(mirrored));
    }
}

// Each drawn row must have at least GridColumns characters, as they are indexed unchecked; there
// may be fewer rows than the grid has. The set yields its cells in GridCell's own order, which the
// region is then compared in.
std::set<GridCell> CellsMarked(const std::vector<std::string>& rows, char mark)
{
    std::set<GridCell> cells;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int column = 0; column < GridColumns; ++column)
            if (rows[row][column] == mark)
                cells.insert({row, column});
    return cells;
}

TEST(CellShapes, AFloodRegionJoinsLikeCellsThroughSidesInsideTheEditableColumns)
{
    // The region from (1,3) is the "c" cells marked in `reached`: not the one joined by a corner only,
    // not those of the outer columns, and across the colour bands of the rows.
    const std::vector<std::string> level = {
        "c.......gggg...c",
        "cccc....g..g...c",
        "...c....gggg...c",
        "...cc.....c....c",
        "....cccccccc..cc",
        ".....c.........c",
        "......c.........",
    };
    // The cell (6,6) is missing because it touches (5,5) by a corner only, and (1,0) because it
    // lies in column 0. The cell (3,10) belongs, as it sits right above (4,10).
    const std::vector<std::string> reached = {
        "................",
        ".ccc............",
        "...c............",
        "...cc.....c.....",
        "....cccccccc....",
        ".....c..........",
        "................",
    };
    const LevelSet levels = LevelOf(level);
    const std::vector<GridCell> region = FloodRegion(levels, 3, {1, 3});
    const std::set<GridCell> expected = CellsMarked(reached, 'c');
    // Compared without sorting, so the region must come back in the set's order and not in the
    // order the fill reached the cells.
    EXPECT_EQ(Text(region), Text({expected.begin(), expected.end()}));
    // From any cell of it, the same region.
    EXPECT_EQ(FloodRegion(levels, 3, {4, 11}), region);
    // A cell joined to others through the outer column only is a region by itself.
    EXPECT_EQ(Text(FloodRegion(levels, 3, {4, 14})), Text({{4, 14}}));

    // The empty cells inside the grey frame are a region of their own.
    EXPECT_EQ(Text(FloodRegion(levels, 3, {1, 9})), Text({{1, 9}, {1, 10}}));
    // A whole empty level: every editable cell. Another level of the set plays no part.
    EXPECT_EQ(FloodRegion(LevelSet{}, 3, {8, 8}).size(), 224u);
    // With the drawing placed in level 4, level 3 stays empty and the fill covers 16 rows of 14
    // editable columns, 224 cells.
    EXPECT_EQ(FloodRegion(LevelOf(level, 4), 3, {8, 8}).size(), 224u);
    // A start that is not editable reaches nothing.
    EXPECT_TRUE(FloodRegion(levels, 3, {0, 0}).empty());
    // The drawing has a "c" here, so it is the column and not an empty cell that stops the fill.
    EXPECT_TRUE(FloodRegion(levels, 3, {1, 15}).empty());
    EXPECT_TRUE(FloodRegion(levels, 3, {16, 4}).empty());
}

} // namespace
} // namespace zq::test
