#pragma once
#include <string>
#include <string_view>

#include "level/CellBlock.h"

namespace zq {

// A block of cells as text: one line a row, the top row first, one character of the level text form a
// cell (. empty, # grey, o coloured, A alfal), each line ended by a line feed.
std::string WriteCellsText(const CellBlock& block);

// Reads such a text (UTF-8). Blank lines, comments and blanks around a row are read over, as in the
// level text form. Refuses, with the line of the mistake (LevelTextMistake), a text without rows, a
// character that is no brick, rows of different lengths and a block larger than the editable area.
CellBlock ReadCellsText(std::string_view text);

} // namespace zq
