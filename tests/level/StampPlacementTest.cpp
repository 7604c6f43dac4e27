// A stamp put into a level: its place, its empty cells, the mirrors, the outer columns and the shot
// count.
#include "level/StampPlacement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LevelDrawnAsText.h"
#include "level/CellsText.h"

namespace zq::test {
namespace {

constexpr int Level = 3;

// Level 3 as the ground rows give it, with some rows given anew.
LevelSet Drawn(std::vector<std::string> rows, const std::map<int, std::string>& changed = {})
{
    rows.resize(GridRows, std::string(GridColumns, '.'));
    for (const auto& [row, text] : changed)
        rows[static_cast<std::size_t>(row)] = text;
    LevelSet levels = LevelOf(rows, Level);
    levels.ShotCounts.fill(1);
    return levels;
}

// Grey walls and coloured rows under an empty top row.
const std::vector<std::string> Ground = {
    "g..............g",
    "gccccccccccccccg",
    "gccccccccccccccg",
    "gccccccccccccccg",
};

// "#o" over "o.": an L of bricks around an empty corner.
CellBlock Corner()
{
    return ReadCellsText("#o\no.\n");
}

TEST(StampPlacementTest, PutsTheStampAtItsPlaceWithTheMirrorsAndTheEmptyCellsAsAsked)
{
    const struct {
        const char* name;
        StampPlacement placement;
        std::map<int, std::string> changed;
    } cases[] = {
        {"replacing", {{1, 2}, EmptyCellMode::Replace, {}}, {{1, "gcgccccccccccccg"}, {2, "gcc.cccccccccccg"}}},
        {"transparent: the empty corner keeps its brick", {{1, 2}, EmptyCellMode::Transparent, {}},
         {{1, "gcgccccccccccccg"}}},
        {"left-right: a mirrored copy across columns c and 15 - c", {{0, 1}, EmptyCellMode::Replace, {true, false}},
         {{0, "ggc..........cgg"}, {1, "gc.cccccccccc.cg"}}},
        {"both mirrors: four copies", {{0, 1}, EmptyCellMode::Replace, {true, true}},
         {{0, "ggc..........cgg"}, {1, "gc.cccccccccc.cg"}, {14, ".c............c."}, {15, ".gc..........cg."}}},
        {"across the centre line: the stamp's own cells win", {{0, 7}, EmptyCellMode::Replace, {true, false}},
         {{0, "g......gc......g"}, {1, "gccccccc.ccccccg"}}},
        {"reaching past the right edge: the outer column stays", {{0, 14}, EmptyCellMode::Replace, {}},
         {{0, "g.............gg"}}},
        {"on the outer column: the editable part goes in", {{1, 0}, EmptyCellMode::Replace, {}},
         {{2, "g.cccccccccccccg"}}},
        {"past the bottom row", {{15, 3}, EmptyCellMode::Replace, {}}, {{15, "...gc..........."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSet levels = Drawn(Ground);
        EXPECT_FALSE(PutStamp(levels, Level, Corner(), c.placement));
        EXPECT_EQ(levels, Drawn(Ground, c.changed));
    }
}

// As a press of a special brick: a shot count of 1 becomes 2, and only where a special brick goes in.
TEST(StampPlacementTest, ASpecialBrickPutInRaisesAShotCountOfOne)
{
    const CellBlock special = ReadCellsText("oA\n");
    const struct {
        const char* name;
        GridCell at;
        int shotCount;
        bool raised;
    } cases[] = {
        {"put in, shot count 1", {5, 5}, 1, true},
        {"put in, shot count 3", {5, 5}, 3, false},
        {"the special brick falls on the outer column", {5, 14}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSet levels = Drawn(Ground);
        levels.ShotCounts[Level - 1] = static_cast<std::uint8_t>(c.shotCount);
        EXPECT_EQ(PutStamp(levels, Level, special, {c.at, EmptyCellMode::Replace, {}}), c.raised);
        EXPECT_EQ(levels.ShotCounts[Level - 1], c.raised ? 2 : c.shotCount);
        EXPECT_EQ(levels.ShotCounts[Level], 1) << "another level's shot count";
    }
}

} // namespace
} // namespace zq::test
