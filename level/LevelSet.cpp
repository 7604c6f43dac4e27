/*
 * Holds one program-wide level set, current level and file name, which ResetLevelState puts back
 * to their starting values together.
 */
#include "level/LevelSet.h"

namespace zq {

LevelSet Levels;
std::uint8_t CurrentLevel = 1;
std::string CurrentFileName;

BrickCode& CurrentCell(int row, int column)
{
    return Levels.LevelGrids[CellIndex(CurrentLevel, row, column)];
}

void ResetLevelState()
{
    Levels = LevelSet{};
    CurrentLevel = 1;
    CurrentFileName.clear();
}

} // namespace zq
