#pragma once
#include <cstdint>
#include <vector>

#include "level/LevelSet.h"

namespace zq {

// The game that a test play hands to an emulator: the game file as a save writes it (the same bytes,
// with the same conversions), with the levels in the order a play from level `first` meets them.

// The levels in the order first, first + 1, ..., 32, 1, ..., first - 1 (first from 1 to 32), each level
// whole: the bricks of all 16 columns, the two outer ones under the walls included, its name and its
// attributes. The game's own bytes around the levels stay as they are.
LevelSet LevelsPlayedFrom(const LevelSet& levels, int first);

// The content of the copy: what a save of levels with the lives flag unlimitedLives writes, its levels
// in the order LevelsPlayedFrom gives. Every other byte is the game's own, those past the first 12,288
// included.
std::vector<std::uint8_t> EncodeTestPlayCopy(const LevelSet& levels, bool unlimitedLives, int first);

// The lives code of a copy: unlimited when the test play asks for unlimited lives, else the game's own
// flag (in the editor, the window's check box).
constexpr bool TestPlayUnlimitedLives(bool alwaysUnlimited, bool gameUnlimited)
{
    return alwaysUnlimited || gameUnlimited;
}

} // namespace zq
