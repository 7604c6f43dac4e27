#pragma once
#include <cstdint>
#include <vector>

#include "level/LevelSet.h"

namespace zq {

// Writes levels first to last (1 to 32) of levels into the content of a game file (at least 12,288
// bytes), encoded as the save encodes them: their bricks, names and attributes. Every other byte stays
// as it was, the other levels' and the lives patch included.
void PutLevelBytes(std::vector<std::uint8_t>& fileBytes, const LevelSet& levels, int first, int last);

} // namespace zq
