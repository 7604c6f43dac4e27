// Which cells of a level differ from another set's.
#include "level/LevelComparison.h"

#include <gtest/gtest.h>

#include "tests/level/LevelDrawnAsText.h"

namespace zq::test {
namespace {

TEST(LevelComparisonTest, ComparesOneLevelCellByCellBetweenTheWallsOnly)
{
    // Level 5 of here and other: two cells between the walls differ, one under each wall.
    LevelSet here = LevelOf({"c..............g", "..g.............", ".............a.."}, 5);
    // Row 0 differs in column 0, row 1 in column 2 (grey against coloured) and row 2 in column 13
    // (special against empty). The grey cell set next, at row 15, column 15, is the second
    // difference under a wall.
    LevelSet other = LevelOf({"...............g", "..c.............", "................"}, 5);
    other.LevelGrids[CellIndex(5, 15, 15)] = bcGrey;
    // Every other level differs everywhere: a comparison reaching past level 5 shows.
    for (const int level : {4, 6})
        for (int cell = 0; cell < CellsPerLevel; ++cell)
            here.LevelGrids[CellIndex(level, 0, 0) + static_cast<std::size_t>(cell)] = bcAlfal;

    const LevelComparison comparison = CompareLevel(here, other, 5);
    // Cells are given as row and column, in reading order; the two under the walls are only
    // counted, in differingOuterCells.
    EXPECT_EQ(comparison.differingCells, (std::vector<GridCell>{{1, 2}, {2, 13}}));
    EXPECT_EQ(comparison.differingOuterCells, 2);
    EXPECT_FALSE(comparison.nameDiffers);
    EXPECT_FALSE(comparison.attributesDiffer);
    EXPECT_TRUE(comparison.IsMarked());
    // A level compared with itself must equal a default comparison, which covers every field at
    // once.
    EXPECT_EQ(CompareLevel(here, here, 5), LevelComparison{});
}

TEST(LevelComparisonTest, NameAndEachAttributeCountAsDifferences)
{
    const LevelSet base;
    const struct {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*change)(LevelSet&);
        bool name;
        bool attributes;
    } cases[] = {
        {"name", [](LevelSet& s) { s.LevelNames[6] = "OTHER"; }, true, false},
        {"bonus type", [](LevelSet& s) { s.BonusTypes[6] = 2; }, false, true},
        {"object type", [](LevelSet& s) { s.ObjectTypes[6] = 1; }, false, true},
        {"shot count", [](LevelSet& s) { s.ShotCounts[6] = 3; }, false, true},
        {"another level's name", [](LevelSet& s) { s.LevelNames[5] = "OTHER"; }, false, false},
    };
    for (const auto& c : cases) {
        LevelSet other = base;
        c.change(other);
        // Level 7 is index 6 in the arrays. The last case changes index 5, which is level 6, and
        // must not show here.
        const LevelComparison comparison = CompareLevel(base, other, 7);
        EXPECT_EQ(comparison.nameDiffers, c.name) << c.what;
        EXPECT_EQ(comparison.attributesDiffer, c.attributes) << c.what;
        EXPECT_EQ(comparison.IsMarked(), c.name || c.attributes) << c.what;
    }
}

TEST(LevelComparisonTest, CellsUnderTheWallsAloneLeaveTheLevelUnmarked)
{
    LevelSet other;
    // Column 0 lies under the left wall, so this difference is counted by DiffersAtAll but does
    // not mark the level.
    other.LevelGrids[CellIndex(2, 4, 0)] = bcGrey;
    const LevelComparison comparison = CompareLevel(LevelSet{}, other, 2);
    EXPECT_FALSE(comparison.IsMarked());
    EXPECT_TRUE(comparison.DiffersAtAll());
}

} // namespace
} // namespace zq::test
