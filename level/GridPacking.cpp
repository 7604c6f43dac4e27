#include "level/GridPacking.h"

#include <array>
#include <string>

#include "level/Gor_Util.h"

namespace zq {

namespace {

// Indexed by the bit pair's value.
constexpr std::array<BrickCode, 4> BrickCodeOfBitPair{bcEmpty, bcColoured, bcAlfal, bcGrey};
// Indexed by the brick code.
constexpr std::array<const char*, 4> BitPairOfBrickCode{"00", "11", "01", "10"};

BrickCode BrickCodeOfPiece(const std::string& binText, std::size_t position)
{
    return BrickCodeOfBitPair[(binText[position] == '1' ? 2 : 0) + (binText[position + 1] == '1' ? 1 : 0)];
}

} // namespace

LevelGridCells UnpackGrids(std::span<const std::uint8_t> packed)
{
    LevelGridCells cells{};
    for (std::size_t g = 0; g < PackedGridBytes; ++g) {
        // The binary text shows the highest bits first, so the byte's first cell is its last piece.
        const std::string text = ByteToBinText(packed[g]);
        for (std::size_t i = 0; i < CellsPerPackedByte; ++i)
            cells[CellsPerPackedByte * g + i] = BrickCodeOfPiece(text, 6 - 2 * i);
    }
    return cells;
}

std::vector<std::uint8_t> PackGrids(const LevelGridCells& cells)
{
    std::vector<std::uint8_t> packed(PackedGridBytes);
    for (std::size_t g = 0; g < PackedGridBytes; ++g) {
        std::string text;
        for (std::size_t i = CellsPerPackedByte; i-- > 0;)
            text += BitPairOfBrickCode[cells[CellsPerPackedByte * g + i] & 3];
        packed[g] = BinTextToByte(text);
    }
    return packed;
}

} // namespace zq
