#include "level/LevelSnapshot.h"

#include <algorithm>

namespace zq {

LevelSnapshot LevelSnapshot::Take(const LevelSet& levels, int level)
{
    LevelSnapshot snapshot;
    snapshot.level = level;
    const auto first = levels.LevelGrids.begin() + static_cast<std::ptrdiff_t>(CellIndex(level, 0, 0));
    std::copy(first, first + CellsPerLevel, snapshot.cells.begin());
    snapshot.name = levels.LevelNames[level - 1];
    snapshot.bonusType = levels.BonusTypes[level - 1];
    snapshot.objectType = levels.ObjectTypes[level - 1];
    snapshot.shotCount = levels.ShotCounts[level - 1];
    return snapshot;
}

void LevelSnapshot::Restore(LevelSet& levels) const
{
    std::ranges::copy(cells, levels.LevelGrids.begin() + static_cast<std::ptrdiff_t>(CellIndex(level, 0, 0)));
    levels.LevelNames[level - 1] = name;
    levels.BonusTypes[level - 1] = bonusType;
    levels.ObjectTypes[level - 1] = objectType;
    levels.ShotCounts[level - 1] = shotCount;
}

} // namespace zq
