/*
 * Copies one level's cells, name and attributes out of the shared Levels and writes them back to
 * the same level later, whatever level is current then.
 */
#include "ui/LevelSnapshot.h"

#include <algorithm>

namespace zq {

LevelSnapshot LevelSnapshot::Take(int level)
{
    LevelSnapshot snapshot;
    snapshot.level = level;
    const auto first = Levels.LevelGrids.begin() + static_cast<std::ptrdiff_t>(CellIndex(level, 0, 0));
    std::copy(first, first + CellsPerLevel, snapshot.cells.begin());
    // Levels count from 1 and these arrays from 0: level 3 is at index 2, and level 0 would fall
    // before the start.
    snapshot.name = Levels.LevelNames[level - 1];
    snapshot.bonusType = Levels.BonusTypes[level - 1];
    snapshot.objectType = Levels.ObjectTypes[level - 1];
    snapshot.shotCount = Levels.ShotCounts[level - 1];
    return snapshot;
}

void LevelSnapshot::Restore() const
{
    std::ranges::copy(cells, Levels.LevelGrids.begin() + static_cast<std::ptrdiff_t>(CellIndex(level, 0, 0)));
    Levels.LevelNames[level - 1] = name;
    Levels.BonusTypes[level - 1] = bonusType;
    Levels.ObjectTypes[level - 1] = objectType;
    Levels.ShotCounts[level - 1] = shotCount;
}

} // namespace zq
