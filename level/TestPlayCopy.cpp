#include "level/TestPlayCopy.h"

#include <algorithm>

#include "level/ProgramFile.h"

namespace zq {

LevelSet LevelsPlayedFrom(const LevelSet& levels, int first)
{
    LevelSet played = levels;
    const auto shift = static_cast<std::ptrdiff_t>(first - 1);
    const auto rotate = [shift](auto& perLevel) { std::rotate(perLevel.begin(), perLevel.begin() + shift, perLevel.end()); };
    rotate(played.LevelNames);
    rotate(played.BonusTypes);
    rotate(played.ObjectTypes);
    rotate(played.ShotCounts);
    std::rotate(played.LevelGrids.begin(), played.LevelGrids.begin() + shift * CellsPerLevel, played.LevelGrids.end());
    return played;
}

std::vector<std::uint8_t> EncodeTestPlayCopy(const LevelSet& levels, bool unlimitedLives, int first)
{
    // The save's conversions act on each level by itself, so converting the reordered levels gives the
    // saved bytes reordered.
    return EncodeProgram(LevelsPlayedFrom(levels, first), unlimitedLives);
}

} // namespace zq
