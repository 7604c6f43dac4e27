/*
 * Checks the table from ReadBackThroughGameFile against a real encode and decode, giving each
 * level of a set its own value so that one round trip tests 32 values.
 */
#include "level/GameFileReadBack.h"

#include <gtest/gtest.h>

#include "level/ProgramFile.h"

namespace zq {
namespace {

// The table is what a whole save and load makes of each value, all 256 of every field.
TEST(GameFileReadBackTest, EveryValueIsWhatASaveAndALoadMakeOfIt)
{
    const GameFileReadBack& table = ReadBackThroughGameFile();
    // Eight rounds of 32 levels cover 0 to 255; the second, with first at 32, tests 32 to 63.
    // LevelCount must divide 256, or the last round would index beyond value 255.
    for (int first = 0; first < 256; first += LevelCount) {
        LevelSet levels;
        for (int level = 0; level < LevelCount; ++level) {
            const auto value = static_cast<std::uint8_t>(first + level);
            levels.LevelNames[level] = std::string(NameLength, static_cast<char>(value));
            levels.BonusTypes[level] = value;
            levels.ObjectTypes[level] = value;
            levels.ShotCounts[level] = value;
        }
        const LevelSet back = DecodeProgram(EncodeProgram(levels, false)).levels;
        for (int level = 0; level < LevelCount; ++level) {
            const auto value = static_cast<std::size_t>(first + level);
            SCOPED_TRACE(value);
            // One character is enough, since all five in the name were given the same value.
            EXPECT_EQ(table.nameCharacter[value], static_cast<std::uint8_t>(back.LevelNames[level].at(0)));
            EXPECT_EQ(table.bonusType[value], back.BonusTypes[level]);
            EXPECT_EQ(table.objectType[value], back.ObjectTypes[level]);
            EXPECT_EQ(table.shotCount[value], back.ShotCounts[level]);
        }
    }
}

} // namespace
} // namespace zq
