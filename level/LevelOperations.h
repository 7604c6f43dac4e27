#pragma once
#include "level/LevelSet.h"

namespace zq {

// Operations on whole levels. Grid columns 0 and 15 of a level lie under the side walls and belong to
// its place in the set: like painting, fill and empty, these operations never change them. A level's
// name and its three attributes travel with its bricks, values that name no item included.

// Puts level `from` of source (1 to 32) over level `to` of target: its name, its attributes and the
// bricks of grid columns 1 to 14. source and target may be the same set.
void CopyLevel(const LevelSet& source, int from, LevelSet& target, int to);

// Moves level `from` to place `to`, as an item is moved in a list: the levels in between shift by one
// place towards `from`.
void MoveLevel(LevelSet& levels, int from, int to);

// Exchanges levels a and b.
void SwapLevels(LevelSet& levels, int a, int b);

// Puts a copy of level `level` (1 to 31) into the next place: the levels after it shift down by one
// place, and the last level drops off the end.
void DuplicateLevel(LevelSet& levels, int level);

// Makes a level blank: no bricks, a name of five blanks and the first item of each attribute.
void ClearLevel(LevelSet& levels, int level);

// Puts a blank level (as ClearLevel leaves one) into place `level` (1 to 32): the level there and those
// after it shift down by one place, and the last level drops off the end.
void InsertEmptyLevel(LevelSet& levels, int level);

} // namespace zq
