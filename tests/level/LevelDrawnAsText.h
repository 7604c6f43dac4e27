#pragma once
#include <string>
#include <vector>

#include "level/LevelSet.h"

namespace zq::test {

// A set whose level `level` is drawn as text, one line a row, "." empty, "g" grey, "c" coloured, "a"
// special; rows not given are empty, and so are the other levels.
inline LevelSet LevelOf(const std::vector<std::string>& rows, int level = 3)
{
    LevelSet levels;
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            const char shown = row < static_cast<int>(rows.size()) ? rows[row][column] : '.';
            levels.LevelGrids[CellIndex(level, row, column)] = shown == 'g'   ? bcGrey
                                                               : shown == 'c' ? bcColoured
                                                               : shown == 'a' ? bcAlfal
                                                                              : bcEmpty;
        }
    return levels;
}

} // namespace zq::test
