/*
 * Compares one level of two sets by walking the whole grid, then the name and the three
 * attributes. Equal cells are skipped, and a differing one is either listed or merely counted,
 * depending on whether the editor may change it. Neither set is modified.
 */
#include "level/LevelComparison.h"

namespace zq {

LevelComparison CompareLevel(const LevelSet& here, const LevelSet& other, int level)
{
    LevelComparison comparison;
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const std::size_t cell = CellIndex(level, row, column);
            if (here.LevelGrids[cell] == other.LevelGrids[cell])
                continue;
            if (IsEditableCell({row, column}))
                comparison.differingCells.push_back({row, column});
            else
                ++comparison.differingOuterCells;
        }
    }
    // Levels count from 1 and the tables from 0, so level 32 is at index 31.
    const auto index = static_cast<std::size_t>(level - 1);
    comparison.nameDiffers = here.LevelNames[index] != other.LevelNames[index];
    comparison.attributesDiffer = here.BonusTypes[index] != other.BonusTypes[index] ||
                                  here.ObjectTypes[index] != other.ObjectTypes[index] ||
                                  here.ShotCounts[index] != other.ShotCounts[index];
    return comparison;
}

} // namespace zq
