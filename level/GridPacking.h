#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "level/LevelSet.h"

namespace zq {

using LevelGridCells = decltype(LevelSet::LevelGrids);

// The game stores the cells in their own order, 2 bits a cell and four cells to a byte, the first of
// the four in the lowest two bits. A bit pair stands for a brick code by 00 bcEmpty, 01 bcColoured,
// 10 bcAlfal, 11 bcGrey.
inline constexpr std::size_t CellsPerPackedByte = 4;
inline constexpr std::size_t PackedGridBytes = LevelCount * CellsPerLevel / CellsPerPackedByte;

// packed holds PackedGridBytes bytes.
LevelGridCells UnpackGrids(std::span<const std::uint8_t> packed);
std::vector<std::uint8_t> PackGrids(const LevelGridCells& cells);

} // namespace zq
