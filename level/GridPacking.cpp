#include "level/GridPacking.h"

#include <array>

namespace zq {

namespace {

// Indexed by the bit pair's value.
constexpr std::array<BrickCode, 4> BrickCodeOfBitPair{bcEmpty, bcColoured, bcAlfal, bcGrey};
// Indexed by the brick code: the bit pair's value.
constexpr std::array<std::uint8_t, 4> BitPairOfBrickCode{0b00, 0b11, 0b01, 0b10};

} // namespace

// Bit arithmetic rather than a binary text per byte: every command of the companion and every load
// unpacks all the grids, and the text took most of a short command's own work.
LevelGridCells UnpackGrids(std::span<const std::uint8_t> packed)
{
    LevelGridCells cells{};
    for (std::size_t g = 0; g < PackedGridBytes; ++g)
        for (std::size_t i = 0; i < CellsPerPackedByte; ++i)
            cells[CellsPerPackedByte * g + i] = BrickCodeOfBitPair[(packed[g] >> (2 * i)) & 0b11];
    return cells;
}

std::vector<std::uint8_t> PackGrids(const LevelGridCells& cells)
{
    std::vector<std::uint8_t> packed(PackedGridBytes);
    for (std::size_t g = 0; g < PackedGridBytes; ++g) {
        unsigned byte = 0;
        for (std::size_t i = 0; i < CellsPerPackedByte; ++i)
            byte |= unsigned{BitPairOfBrickCode[cells[CellsPerPackedByte * g + i] & 3]} << (2 * i);
        packed[g] = static_cast<std::uint8_t>(byte);
    }
    return packed;
}

} // namespace zq
