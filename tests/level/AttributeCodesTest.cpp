/*
 * Runs tables of values through the conversions between the bytes of a game file and the values
 * held in memory, and pins down which bytes do not come back as they were.
 */
#include "level/AttributeCodes.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

// File values 3 and 4 move down by one when read, but only 4 finds its way back: 3 is held as 2
// and written as 2.
TEST(AttributeCodesTest, ObjectTypes)
{
    const struct {
        int fileValue, held, writtenBack;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 2, 2}, {4, 3, 4}, {5, 5, 5}, {255, 255, 255}};
    for (const auto& c : cases) {
        const std::uint8_t held = ObjectTypeFromFile(static_cast<std::uint8_t>(c.fileValue));
        EXPECT_EQ(held, c.held) << "file value " << c.fileValue;
        EXPECT_EQ(ObjectTypeToFile(held), c.writtenBack) << "file value " << c.fileValue;
    }
}

// Both 255 and 1 mean one shot when read, and one shot is written as 255.
TEST(AttributeCodesTest, ShotCounts)
{
    const struct {
        int fileValue, held, writtenBack;
    } cases[] = {{255, 1, 255}, {1, 1, 255}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {0, 0, 0}, {5, 5, 5}, {254, 254, 254}};
    for (const auto& c : cases) {
        const std::uint8_t held = ShotCountFromFile(static_cast<std::uint8_t>(c.fileValue));
        EXPECT_EQ(held, c.held) << "file value " << c.fileValue;
        EXPECT_EQ(ShotCountToFile(held), c.writtenBack) << "file value " << c.fileValue;
    }
}

// One exact patch means limited lives; a single differing byte, as in the last case, already
// counts as unlimited.
TEST(AttributeCodesTest, LivesPatch)
{
    const struct {
        LivesPatchBytes patch;
        bool unlimited;
    } cases[] = {
        {{0xCE, 0x16, 0x0D}, false},
        {{0xEA, 0xEA, 0xEA}, true},
        {{0x00, 0x00, 0x00}, true},
        {{0xCE, 0x16, 0x0E}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnlimitedLivesFromPatch(c.patch), c.unlimited)
            << std::hex << int(c.patch[0]) << ' ' << int(c.patch[1]) << ' ' << int(c.patch[2]);
    EXPECT_EQ(LivesPatchFor(false), (LivesPatchBytes{0xCE, 0x16, 0x0D}));
    EXPECT_EQ(LivesPatchFor(true), (LivesPatchBytes{0xEA, 0xEA, 0xEA}));
}

} // namespace
} // namespace zq
