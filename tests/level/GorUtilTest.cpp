/*
 * Pins the conversion between a byte and its eight-digit binary text in both directions, and the
 * trimming of spaces at the ends of a text.
 */
#include "level/Gor_Util.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(GorUtilTest, ByteToBinTextAndBack)
{
    const struct {
        std::uint8_t value;
        const char* text;
    } cases[] = {{0, "00000000"}, {5, "00000101"}, {0x1B, "00011011"}, {128, "10000000"}, {255, "11111111"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ByteToBinText(c.value), c.text);
        EXPECT_EQ(BinTextToByte(c.text), c.value) << c.text;
    }
}

TEST(GorUtilTest, BinTextToByteCountsOnlyOnesInTheFirstEightCharacters)
{
    // Only the sixth character is a one, worth 4; the x counts as a zero.
    EXPECT_EQ(BinTextToByte("0000010x"), 4);
    EXPECT_EQ(BinTextToByte("1 1 1 1 "), 0xAA);
    EXPECT_EQ(BinTextToByte("000000001111"), 0);
}

TEST(GorUtilTest, TrimBlanksRemovesOnlyOuterBlanks)
{
    // A tab is no blank here, so it stays and keeps the space next to it.
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"  AB C  ", "AB C"}, {"", ""}, {"   ", ""}, {"ABC", "ABC"}, {"\tA \t", "\tA \t"}, {" \tA", "\tA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << '"' << c.text << '"';
}

} // namespace
} // namespace zq
