#pragma once
#include <string>
#include <vector>

#include "level/LevelSet.h"

namespace zq {

// The text form of levels first to last (1 to 32) and of the unlimited-lives state, as UTF-8: the
// lives line, then each level's number, name, attributes and 16 rows of bricks.
std::string WriteLevelText(const LevelSet& levels, bool unlimitedLives, int firstLevel = 1,
                           int lastLevel = LevelCount);

// Levels by themselves, as the editor puts them on the clipboard: each level's number, name,
// attributes and rows, one level after the other, without the lives line.
std::string WriteLevelPieces(const LevelSet& levels, const std::vector<int>& pieces);

// The whole game as an export writes it: a comment that names the form, then all 32 levels.
std::string WriteExportText(const LevelSet& levels, bool unlimitedLives);

} // namespace zq
