#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "level/BrickCode.h"

namespace zq {

inline constexpr int LevelCount = 32;
inline constexpr int GridRows = 16;
inline constexpr int GridColumns = 16;
inline constexpr int CellsPerLevel = GridRows * GridColumns;
inline constexpr int NameLength = 5;
inline constexpr std::size_t ProgramImageSize = 12288;

// The grid columns that painting, fill and empty may change; columns 0 and 15 lie under the side walls.
inline constexpr int FirstEditableColumn = 1;
inline constexpr int LastEditableColumn = 14;

// The 32 levels of a game file and the game's own bytes around them (LevelDocument holds the one the
// editor shows, with the unlimited-lives flag).
struct LevelSet {
    std::array<BrickCode, LevelCount * CellsPerLevel> LevelGrids{};
    std::array<std::string, LevelCount> LevelNames{};   // single-byte characters, 5 after a load
    std::array<std::uint8_t, LevelCount> BonusTypes{};
    std::array<std::uint8_t, LevelCount> ObjectTypes{};
    std::array<std::uint8_t, LevelCount> ShotCounts{};
    std::vector<std::uint8_t> ProgramImage = std::vector<std::uint8_t>(ProgramImageSize);
    // The bytes after the first 12,288 of the file loaded last: the game goes on past the level area,
    // and a save writes them back so that it never leaves a cut-off program.
    std::vector<std::uint8_t> ProgramTail;

    bool operator==(const LevelSet&) const = default;
};

// Index into LevelGrids of level (1 to 32), grid row and grid column (0 to 15).
constexpr std::size_t CellIndex(int level, int row, int column)
{
    return static_cast<std::size_t>((level - 1) * CellsPerLevel + row * GridColumns + column);
}

} // namespace zq
