// The counts of a level's bricks by kind, and the text the editor shows them in.
#include "level/BrickCounts.h"

#include <gtest/gtest.h>

#include "tests/level/LevelDrawnAsText.h"

namespace zq {
void PrintTo(const BrickCounts& counts, std::ostream* out)
{
    *out << "{coloured " << counts.coloured << ", grey " << counts.grey << ", special " << counts.special << "}";
}
} // namespace zq

namespace zq::test {
namespace {

// Level 5 drawn as text (see LevelOf); the levels beside it are full of every kind, so that a count
// reaching past level 5 shows.
LevelSet LevelDrawn(const std::vector<std::string>& rows)
{
    LevelSet levels = LevelOf(rows, 5);
    for (const int other : {4, 6})
        for (int cell = 0; cell < CellsPerLevel; ++cell)
            levels.LevelGrids[CellIndex(other, 0, 0) + static_cast<std::size_t>(cell)] =
                static_cast<BrickCode>(1 + cell % 3);
    return levels;
}

TEST(BrickCountsTest, CountsEachKindInsideTheOuterColumnsOnly)
{
    const std::string fullRow(GridColumns, 'c');
    const struct {
        const char* what;
        std::vector<std::string> rows;
        BrickCounts counts;
        const char* text;
    } cases[] = {
        {"empty", {}, {0, 0, 0}, "coloured 0, grey 0, special 0"},
        {"one of each, and bricks under the walls that count for nothing",
         {"g..............a", ".c.....g.....a..", "a..............c"},
         {1, 1, 1},
         "coloured 1, grey 1, special 1"},
        {"the first and last editable columns and the first and last rows",
         {"gc............ag", "................", ".a............c.", "",
          "", "", "", "", "", "", "", "", "", "", "", ".g............g."},
         {2, 2, 2},
         "coloured 2, grey 2, special 2"},
        {"every cell coloured",
         std::vector<std::string>(GridRows, fullRow),
         {224, 0, 0},
         "coloured 224, grey 0, special 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> rows = c.rows;
        for (std::string& row : rows)
            row.resize(GridColumns, '.');
        const LevelSet levels = LevelDrawn(rows);
        EXPECT_EQ(CountBricks(levels, 5), c.counts);
        EXPECT_EQ(BrickCountsText(levels, 5), c.text);
    }
}

} // namespace
} // namespace zq::test
