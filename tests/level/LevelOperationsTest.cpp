// Whole-level operations: what travels with a level, what stays with its place, and which bytes of
// the game file change.
#include "level/LevelOperations.h"

#include <set>

#include "level/LevelBytes.h"
#include "tests/level/LevelByteOffsets.h"
#include "tests/level/ProgramFileFixture.h"

namespace zq::test {
namespace {

// A set whose 32 levels differ in everything: the bricks inside, the name and the attributes carry the
// level's number, the two outer columns the place's own pattern.
LevelSet DistinctLevels()
{
    LevelSet levels;
    for (int level = 1; level <= LevelCount; ++level) {
        const auto index = static_cast<std::size_t>(level - 1);
        levels.LevelNames[index] = "L" + std::to_string(1000 + level).substr(1) + "X";
        levels.BonusTypes[index] = static_cast<std::uint8_t>(level % 4);
        levels.ObjectTypes[index] = static_cast<std::uint8_t>(level + 4);   // names no item
        levels.ShotCounts[index] = static_cast<std::uint8_t>(level % 5);    // 0 names no item
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column) {
                const bool outer = column < FirstEditableColumn || column > LastEditableColumn;
                levels.LevelGrids[CellIndex(level, row, column)] =
                    static_cast<BrickCode>(outer ? (level + row) % 4 : (level * 7 + row * 3 + column) % 4);
            }
    }
    return levels;
}

// Place `to` of after holds level `from` of before, with the outer columns that place `to` of places
// held.
void ExpectLevelAt(const LevelSet& after, int to, const LevelSet& before, int from, const LevelSet& places)
{
    SCOPED_TRACE("place " + std::to_string(to) + " holds level " + std::to_string(from));
    const auto t = static_cast<std::size_t>(to - 1);
    const auto f = static_cast<std::size_t>(from - 1);
    EXPECT_EQ(after.LevelNames[t], before.LevelNames[f]);
    EXPECT_EQ(after.BonusTypes[t], before.BonusTypes[f]);
    EXPECT_EQ(after.ObjectTypes[t], before.ObjectTypes[f]);
    EXPECT_EQ(after.ShotCounts[t], before.ShotCounts[f]);
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            const bool outer = column < FirstEditableColumn || column > LastEditableColumn;
            EXPECT_EQ(after.LevelGrids[CellIndex(to, row, column)],
                      outer ? places.LevelGrids[CellIndex(to, row, column)]
                            : before.LevelGrids[CellIndex(from, row, column)])
                << "row " << row << " column " << column;
        }
}

TEST(LevelOperationsTest, MoveShiftsTheLevelsInBetweenAndLeavesTheOuterColumnsInPlace)
{
    const struct {
        int from, to;
        std::vector<int> placesHold;   // the level each place holds afterwards, up to the last changed
    } cases[] = {
        {1, 3, {2, 3, 1}},
        {3, 1, {3, 1, 2}},
        {5, 5, {1, 2, 3, 4, 5}},
        {31, 32, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                  25, 26, 27, 28, 29, 30, 32, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("move " + std::to_string(c.from) + " to " + std::to_string(c.to));
        const LevelSet before = DistinctLevels();
        LevelSet levels = before;
        MoveLevel(levels, c.from, c.to);
        for (int place = 1; place <= LevelCount; ++place) {
            const auto listed = static_cast<std::size_t>(place - 1);
            ExpectLevelAt(levels, place, before, listed < c.placesHold.size() ? c.placesHold[listed] : place,
                          before);
        }
        EXPECT_EQ(levels.ProgramImage, before.ProgramImage);
    }

    // Moving the first level to the last place and back gives the set as it was.
    const LevelSet before = DistinctLevels();
    LevelSet levels = before;
    MoveLevel(levels, 1, 32);
    ExpectLevelAt(levels, 32, before, 1, before);
    ExpectLevelAt(levels, 1, before, 2, before);
    ExpectLevelAt(levels, 31, before, 32, before);
    MoveLevel(levels, 32, 1);
    EXPECT_TRUE(levels == before);
}

TEST(LevelOperationsTest, CopyCarriesTheLevelButNotItsOuterColumns)
{
    const LevelSet source = DistinctLevels();
    const LevelSet empty;
    LevelSet target = empty;   // the outer columns of every place are empty
    CopyLevel(source, 9, target, 20);
    for (int place = 1; place <= LevelCount; ++place)
        ExpectLevelAt(target, place, place == 20 ? source : empty, place == 20 ? 9 : place, empty);

    // Within one set.
    LevelSet levels = source;
    CopyLevel(levels, 2, levels, 7);
    ExpectLevelAt(levels, 7, source, 2, source);
    ExpectLevelAt(levels, 2, source, 2, source);
}

// The level each place holds after an operation: the places as they were, with some changed.
std::vector<int> PlacesHolding(std::vector<std::pair<int, int>> changed)
{
    std::vector<int> places;
    for (int place = 1; place <= LevelCount; ++place)
        places.push_back(place);
    for (const auto& [place, level] : changed)
        places[static_cast<std::size_t>(place - 1)] = level;
    return places;
}

TEST(LevelOperationsTest, SwapAndDuplicateCarryLevelsAndLeaveTheOuterColumnsInPlace)
{
    std::vector<std::pair<int, int>> shifted;   // duplicate 5: place 6 on holds the level before it
    for (int place = 6; place <= LevelCount; ++place)
        shifted.emplace_back(place, place - 1);
    const struct {
        const char* what;
        void (*operation)(LevelSet&);
        std::vector<int> placesHold;
    } cases[] = {
        {"swap 3 and 30", [](LevelSet& l) { SwapLevels(l, 3, 30); }, PlacesHolding({{3, 30}, {30, 3}})},
        {"swap 7 with itself", [](LevelSet& l) { SwapLevels(l, 7, 7); }, PlacesHolding({})},
        {"duplicate 5", [](LevelSet& l) { DuplicateLevel(l, 5); }, PlacesHolding(shifted)},
        {"duplicate 31", [](LevelSet& l) { DuplicateLevel(l, 31); }, PlacesHolding({{32, 31}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LevelSet before = DistinctLevels();
        LevelSet levels = before;
        c.operation(levels);
        for (int place = 1; place <= LevelCount; ++place)
            ExpectLevelAt(levels, place, before, c.placesHold[static_cast<std::size_t>(place - 1)], before);
        EXPECT_EQ(levels.ProgramImage, before.ProgramImage);
    }
}

// Place `place` of after is blank (no bricks, a name of five blanks, bonus and object type 0, one
// shot), with the outer columns that the place held in places.
void ExpectBlankAt(const LevelSet& after, int place, const LevelSet& places)
{
    SCOPED_TRACE("place " + std::to_string(place) + " is blank");
    const auto index = static_cast<std::size_t>(place - 1);
    EXPECT_EQ(after.LevelNames[index], "     ");
    EXPECT_EQ(after.BonusTypes[index], 0);
    EXPECT_EQ(after.ObjectTypes[index], 0);
    EXPECT_EQ(after.ShotCounts[index], 1);
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            const bool outer = column < FirstEditableColumn || column > LastEditableColumn;
            EXPECT_EQ(after.LevelGrids[CellIndex(place, row, column)],
                      outer ? places.LevelGrids[CellIndex(place, row, column)] : bcEmpty)
                << "row " << row << " column " << column;
        }
}

TEST(LevelOperationsTest, ClearEmptiesTheInsideAndNamesTheFirstItems)
{
    const LevelSet before = DistinctLevels();
    LevelSet levels = before;
    ClearLevel(levels, 12);
    ExpectBlankAt(levels, 12, before);
    for (int level = 1; level <= LevelCount; ++level)
        if (level != 12)
            ExpectLevelAt(levels, level, before, level, before);
}

TEST(LevelOperationsTest, InsertPutsABlankLevelInPlaceAndShiftsTheRestDownToTheEnd)
{
    // The first place, one inside, the last but one and the last: the last level drops off each time,
    // and inserting at 32 only blanks level 32.
    for (const int place : {1, 9, 31, 32}) {
        SCOPED_TRACE("insert at " + std::to_string(place));
        const LevelSet before = DistinctLevels();
        LevelSet levels = before;
        InsertEmptyLevel(levels, place);
        for (int other = 1; other <= LevelCount; ++other) {
            if (other < place)
                ExpectLevelAt(levels, other, before, other, before);
            else if (other == place)
                ExpectBlankAt(levels, other, before);
            else
                ExpectLevelAt(levels, other, before, other - 1, before);
        }
        EXPECT_EQ(levels.ProgramImage, before.ProgramImage);
    }
}

TEST(LevelBytesTest, OnlyTheBytesOfTheLevelsPutChange)
{
    // Random bytes hold values the save would write otherwise: shot counts of 1, object types of 3,
    // name codes above 57, lives bytes of neither kind.
    std::vector<std::uint8_t> file = RandomProgram(11, ProgramImageSize + 300);
    const std::vector<std::uint8_t> original = file;
    const LevelSet read = DecodeProgram(file).levels;
    LevelSet levels = read;
    const LevelSet distinct = DistinctLevels();
    for (const int level : {4, 5, 6})
        CopyLevel(distinct, level + 10, levels, level);
    PutLevelBytes(file, levels, 4, 6);

    const std::set<std::size_t> levelBytes = LevelByteOffsets(4, 6);
    ASSERT_EQ(file.size(), original.size());
    for (std::size_t offset = 0; offset < file.size(); ++offset) {
        if (!levelBytes.contains(offset)) {
            ASSERT_EQ(file[offset], original[offset]) << "offset " << offset;
        }
    }

    const DecodedProgram decoded = DecodeProgram(file);
    for (int level = 1; level <= LevelCount; ++level)
        ExpectLevelAt(decoded.levels, level, level >= 4 && level <= 6 ? levels : read, level, read);
    EXPECT_EQ(decoded.unlimitedLives, DecodeProgram(original).unlimitedLives);
}

} // namespace
} // namespace zq::test
