// The copy of the game that a test play starts: the saved bytes with the levels reordered, each level
// whole, and the lives code as the test play asks.
#include "level/TestPlayCopy.h"

#include <set>

#include "level/ProgramFile.h"
#include "tests/level/LevelByteOffsets.h"
#include "tests/level/ProgramFileFixture.h"

namespace zq::test {
namespace {

// A game of any content, with a tail past the level area, loaded, then changed as a user would before
// saving: bricks in the outer columns too, a name, and values that a save converts (a shot count of 1,
// an object type 3, a name character with no code).
struct EditedGame {
    std::vector<std::uint8_t> file = RandomProgram(31, ProgramImageSize + 700);
    LevelSet levels;

    EditedGame()
    {
        levels = DecodeProgram(file).levels;
        levels.LevelGrids[CellIndex(7, 4, 0)] = bcAlfal;
        levels.LevelGrids[CellIndex(7, 5, 15)] = bcGrey;
        levels.LevelGrids[CellIndex(32, 15, 15)] = bcColoured;
        levels.LevelGrids[CellIndex(1, 3, 8)] = bcEmpty;
        levels.LevelNames[6] = "EDIT7";
        levels.LevelNames[31] = "a~z!?";
        levels.ShotCounts[0] = 1;
        levels.ObjectTypes[31] = 3;
        levels.BonusTypes[6] = 200;
    }
};

TEST(TestPlayCopyTest, IsTheSavedGameWithTheLevelsFromTheFirstPlayedOnWhole)
{
    const EditedGame game;
    const std::array<std::uint8_t, 3> takeALife{0xCE, 0x16, 0x0D}, unlimited{0xEA, 0xEA, 0xEA};
    const struct {
        int first;
        bool alwaysUnlimited, gameUnlimited;
        std::array<std::uint8_t, 3> lives;
    } cases[] = {
        {1, false, false, takeALife}, {1, true, false, unlimited},  {7, false, false, takeALife},
        {7, true, false, unlimited},  {7, false, true, unlimited},  {7, true, true, unlimited},
        {32, false, false, takeALife}, {32, true, false, unlimited}, {32, false, true, unlimited},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from level " + std::to_string(c.first) + (c.alwaysUnlimited ? ", unlimited lives" : "") +
                     (c.gameUnlimited ? ", the game's own lives unlimited" : ""));
        const bool lives = TestPlayUnlimitedLives(c.alwaysUnlimited, c.gameUnlimited);
        const std::vector<std::uint8_t> copy = EncodeTestPlayCopy(game.levels, lives, c.first);
        // What Save writes of the same levels, each level's bytes then moved to the place it is played in.
        const std::vector<std::uint8_t> saved = EncodeProgram(game.levels, c.gameUnlimited);
        ASSERT_EQ(copy.size(), game.file.size());
        for (int place = 1; place <= LevelCount; ++place) {
            const int level = (c.first - 1 + place - 1) % LevelCount + 1;
            const auto to = OffsetsOfLevel(place);
            const auto from = OffsetsOfLevel(level);
            for (std::size_t k = 0; k < to.size(); ++k)
                ASSERT_EQ(copy[to[k]], saved[from[k]])
                    << "place " << place << " should hold the byte " << k << " of level " << level;
        }
        EXPECT_EQ(std::vector(copy.begin() + 8234, copy.begin() + 8237), std::vector(c.lives.begin(), c.lives.end()));
        const std::set<std::size_t> levelBytes = LevelByteOffsets(1, LevelCount);
        for (std::size_t offset = 0; offset < copy.size(); ++offset) {
            if (!levelBytes.contains(offset) && (offset < 8234 || offset >= 8237)) {
                ASSERT_EQ(copy[offset], game.file[offset]) << "the game's own byte at " << offset;
            }
        }
    }
}

TEST(TestPlayCopyTest, LoadedBackThePlacesHoldTheLevelsWithAllTheirColumns)
{
    const EditedGame game;
    const DecodedProgram loaded = DecodeProgram(EncodeTestPlayCopy(game.levels, false, 7));
    for (const auto& [place, level] : {std::pair{1, 7}, {2, 8}, {26, 32}, {27, 1}, {32, 6}}) {
        SCOPED_TRACE("place " + std::to_string(place) + " holds level " + std::to_string(level));
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                ASSERT_EQ(loaded.levels.LevelGrids[CellIndex(place, row, column)],
                          game.levels.LevelGrids[CellIndex(level, row, column)])
                    << "row " << row << " column " << column;
    }
    EXPECT_EQ(loaded.levels.LevelNames[0], "EDIT7");
    EXPECT_EQ(loaded.levels.BonusTypes[0], 200);
    EXPECT_EQ(loaded.levels.ShotCounts[26], 1);
}

} // namespace
} // namespace zq::test
