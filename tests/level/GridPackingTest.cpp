/*
 * Pins how four cells of two bits each share one byte of the packed grid area, in both directions:
 * first with chosen bytes at the two ends of the area, then with a pattern over all of it.
 */
#include "level/GridPacking.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(GridPackingTest, FourCellsToAByteFirstCellLowest)
{
    // 0x1B is 00 01 10 11 in binary; the lowest pair, 11, is the first cell, grey, and the
    // highest, 00, the fourth, empty.
    const struct {
        std::uint8_t packed;
        std::array<BrickCode, 4> cells;
    } cases[] = {
        {0x1B, {bcGrey, bcAlfal, bcColoured, bcEmpty}},
        {0xFF, {bcGrey, bcGrey, bcGrey, bcGrey}},
        {0x55, {bcColoured, bcColoured, bcColoured, bcColoured}},
        {0xAA, {bcAlfal, bcAlfal, bcAlfal, bcAlfal}},
        {0x00, {bcEmpty, bcEmpty, bcEmpty, bcEmpty}},
        {0xE4, {bcEmpty, bcColoured, bcAlfal, bcGrey}},
    };
    for (const auto& c : cases) {
        // The byte goes into the last place of the area, so both ends of the area are exercised.
        std::vector<std::uint8_t> packed(PackedGridBytes);
        packed.front() = c.packed;
        packed.back() = c.packed;
        const LevelGridCells cells = UnpackGrids(packed);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(cells[i], c.cells[i]) << "byte " << int(c.packed) << " cell " << i;
            EXPECT_EQ(cells[cells.size() - 4 + i], c.cells[i]) << "byte " << int(c.packed) << " cell " << i;
        }
        EXPECT_EQ(PackGrids(cells), packed) << "byte " << int(c.packed);
    }
}

TEST(GridPackingTest, EveryByteSurvivesUnpackingAndPacking)
{
    std::vector<std::uint8_t> packed(PackedGridBytes);
    // 37 is odd, so a block of 256 places takes every byte value; g / 256 shifts the pattern so
    // that the next block differs.
    for (std::size_t g = 0; g < packed.size(); ++g)
        packed[g] = static_cast<std::uint8_t>(g * 37 + g / 256);
    EXPECT_EQ(PackGrids(UnpackGrids(packed)), packed);
}

} // namespace
} // namespace zq
