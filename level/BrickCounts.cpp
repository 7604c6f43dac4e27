/*
 * Tallies one level's bricks by code over the editable columns and words the tally as text,
 * counting afresh on every call so that an edit cannot leave a stale number.
 */
#include "level/BrickCounts.h"

namespace zq {

BrickCounts CountBricks(const LevelSet& levels, int level)
{
    BrickCounts counts;
    for (int row = 0; row < GridRows; ++row)
        for (int column = FirstEditableColumn; column <= LastEditableColumn; ++column)
            switch (levels.LevelGrids[CellIndex(level, row, column)]) {
            case bcColoured: ++counts.coloured; break;
            case bcGrey: ++counts.grey; break;
            case bcAlfal: ++counts.special; break;
            // Empty cells raise no counter, so the three counts need not add up to the area.
            case bcEmpty: break;
            }
    return counts;
}

std::string BrickCountsText(const LevelSet& levels, int level)
{
    const BrickCounts counts = CountBricks(levels, level);
    return "coloured " + std::to_string(counts.coloured) + ", grey " + std::to_string(counts.grey) +
           ", special " + std::to_string(counts.special);
}

} // namespace zq
