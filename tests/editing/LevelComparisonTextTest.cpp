// The text the editor tells a level's difference from another file's in, as the window shows it.
#include "editing/LevelComparisonText.h"

#include <gtest/gtest.h>
#include <vector>

namespace zq::test {
namespace {

TEST(LevelComparisonTextTest, TellsHowTheLevelDiffers)
{
    // Makes a list of the wanted length with the same cell repeated: the text depends on how many
    // cells differ, not on where they are.
    const auto cells = [](int count) { return std::vector<GridCell>(static_cast<std::size_t>(count), {0, 1}); };
    const struct {
        // The values stand for the differing cells, the number of cells under the walls, whether
        // the name differs and whether the attributes differ. Cells under the walls alone still
        // read as the same level, with a remark added; counts of 1 need the singular.
        LevelComparison comparison;
        const char* text;
    } cases[] = {
        {{}, "Level 5 is the same in B.PRG"},
        {{cells(3), 0, false, false}, "Level 5: 3 cells differ from B.PRG; name and attributes the same"},
        {{cells(1), 0, true, false}, "Level 5: 1 cell differs from B.PRG; name differs, attributes the same"},
        {{cells(2), 0, false, true}, "Level 5: 2 cells differ from B.PRG; attributes differ, name the same"},
        {{{}, 0, true, true}, "Level 5: bricks the same as in B.PRG; name and attributes differ"},
        {{{}, 2, false, false}, "Level 5 is the same in B.PRG; 2 cells under the walls differ"},
        {{cells(4), 1, false, false},
         "Level 5: 4 cells differ from B.PRG; name and attributes the same; 1 cell under the walls differs"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelComparisonText(c.comparison, 5, QStringLiteral("B.PRG")), QString::fromLatin1(c.text));
}

} // namespace
} // namespace zq::test
