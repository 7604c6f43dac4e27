#include "level/LevelOperations.h"

#include <algorithm>

namespace zq {

void CopyLevel(const LevelSet& source, int from, LevelSet& target, int to)
{
    const auto fromIndex = static_cast<std::size_t>(from - 1);
    const auto toIndex = static_cast<std::size_t>(to - 1);
    target.LevelNames[toIndex] = source.LevelNames[fromIndex];
    target.BonusTypes[toIndex] = source.BonusTypes[fromIndex];
    target.ObjectTypes[toIndex] = source.ObjectTypes[fromIndex];
    target.ShotCounts[toIndex] = source.ShotCounts[fromIndex];
    for (int row = 0; row < GridRows; ++row) {
        const auto first = source.LevelGrids.begin() + CellIndex(from, row, FirstEditableColumn);
        std::copy(first, first + (LastEditableColumn - FirstEditableColumn + 1),
                  target.LevelGrids.begin() + CellIndex(to, row, FirstEditableColumn));
    }
}

void MoveLevel(LevelSet& levels, int from, int to)
{
    const LevelSet before = levels;
    const int step = from < to ? 1 : -1;
    for (int place = from; place != to; place += step)
        CopyLevel(before, place + step, levels, place);
    CopyLevel(before, from, levels, to);
}

} // namespace zq
