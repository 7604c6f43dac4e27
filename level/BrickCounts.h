#pragma once
#include <string>

#include "level/LevelSet.h"

namespace zq {

// How many bricks of each kind a level holds in grid columns 1 to 14, the part of the playfield
// between the side walls; the outer columns under the walls are not counted.
struct BrickCounts {
    int coloured = 0;
    int grey = 0;
    int special = 0;
    bool operator==(const BrickCounts&) const = default;
};

// The counts of level (1 to 32).
BrickCounts CountBricks(const LevelSet& levels, int level);

// The counts of level as the editor shows them: "coloured 96, grey 12, special 4".
std::string BrickCountsText(const LevelSet& levels, int level);

} // namespace zq
