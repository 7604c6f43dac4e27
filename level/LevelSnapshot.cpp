/*
 * Copies one level out of a set and back, and finds the levels in which two sets differ. A
 * snapshot carries its level number, so Restore writes to the place that Take read from. The
 * program bytes around the levels are neither copied nor compared.
 */
#include "level/LevelSnapshot.h"

#include <algorithm>

namespace zq {

LevelSnapshot LevelSnapshot::Take(const LevelSet& levels, int level)
{
    LevelSnapshot snapshot;
    snapshot.level = level;
    // The cells of a level lie in one run, so a single copy takes the side columns too: level 3
    // starts at 2 * 256 = 512 and ends before 768.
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

std::vector<int> LevelsThatDiffer(const LevelSet& a, const LevelSet& b)
{
    std::vector<int> levels;
    for (int level = 1; level <= LevelCount; ++level) {
        const auto index = static_cast<std::size_t>(level - 1);
        const auto first = static_cast<std::ptrdiff_t>(CellIndex(level, 0, 0));
        // Side columns 0 and 15 count as well, so a change there alone marks the level as
        // different.
        const bool same = a.LevelNames[index] == b.LevelNames[index] && a.BonusTypes[index] == b.BonusTypes[index] &&
                          a.ObjectTypes[index] == b.ObjectTypes[index] && a.ShotCounts[index] == b.ShotCounts[index] &&
                          std::equal(a.LevelGrids.begin() + first, a.LevelGrids.begin() + first + CellsPerLevel,
                                     b.LevelGrids.begin() + first);
        if (!same)
            levels.push_back(level);
    }
    return levels;
}

} // namespace zq
