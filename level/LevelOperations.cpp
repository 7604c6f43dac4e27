/*
 * Copies, moves, swaps, duplicates and clears whole levels within level sets. The operations that
 * rearrange levels read from a copy of the set taken beforehand, so the order of writing cannot
 * destroy a level still needed. Everything rests on CopyLevel and ClearLevel, which touch only the
 * editable columns: the outer cells stay with their place and do not travel with the level.
 */
#include "level/LevelOperations.h"

#include <algorithm>

#include "level/AttributeItems.h"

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
    // Moving 2 to 5 puts levels 3, 4 and 5 into places 2, 3 and 4, and the old level 2 into place
    // 5. With equal places the loop does not run.
    for (int place = from; place != to; place += step)
        CopyLevel(before, place + step, levels, place);
    CopyLevel(before, from, levels, to);
}

void SwapLevels(LevelSet& levels, int a, int b)
{
    const LevelSet before = levels;
    CopyLevel(before, a, levels, b);
    CopyLevel(before, b, levels, a);
}

// The last level drops out: duplicating 30 puts 31 into place 32 and 30 into place 31. The level
// must be below LevelCount, as the copy goes to the next place.
void DuplicateLevel(LevelSet& levels, int level)
{
    const LevelSet before = levels;
    for (int place = LevelCount; place > level + 1; --place)
        CopyLevel(before, place - 1, levels, place);
    CopyLevel(before, level, levels, level + 1);
}

void ClearLevel(LevelSet& levels, int level)
{
    const auto index = static_cast<std::size_t>(level - 1);
    levels.LevelNames[index] = std::string(NameLength, ' ');
    levels.BonusTypes[index] = static_cast<std::uint8_t>(FirstItemValue(LevelAttribute::BonusType));
    levels.ObjectTypes[index] = static_cast<std::uint8_t>(FirstItemValue(LevelAttribute::ObjectType));
    levels.ShotCounts[index] = static_cast<std::uint8_t>(FirstItemValue(LevelAttribute::ShotCount));
    for (int row = 0; row < GridRows; ++row) {
        const auto first = levels.LevelGrids.begin() + CellIndex(level, row, FirstEditableColumn);
        std::fill(first, first + (LastEditableColumn - FirstEditableColumn + 1), bcEmpty);
    }
}

void InsertEmptyLevel(LevelSet& levels, int level)
{
    // The last level goes to the place, pushing the others down, and is then cleared there.
    MoveLevel(levels, LevelCount, level);
    ClearLevel(levels, level);
}

} // namespace zq
