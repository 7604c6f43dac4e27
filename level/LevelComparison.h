#pragma once
#include <vector>

#include "level/Cells.h"
#include "level/LevelSet.h"

namespace zq {

// How one level of a level set differs from the same level of another set. The cells the editor may
// change (grid columns 1 to 14) are compared one by one; the outer columns under the side walls only
// by how many of their cells differ.
struct LevelComparison {
    std::vector<GridCell> differingCells;   // in grid columns 1 to 14, row by row
    int differingOuterCells = 0;
    bool nameDiffers = false;
    bool attributesDiffer = false;   // the bonus type, the object type or the shot count

    // Whether the editor marks the level as differing: its bricks between the walls, its name or its
    // attributes; cells under the walls alone do not.
    bool IsMarked() const { return !differingCells.empty() || nameDiffers || attributesDiffer; }
    // Whether anything of the level differs, the cells under the walls included.
    bool DiffersAtAll() const { return IsMarked() || differingOuterCells > 0; }
    bool operator==(const LevelComparison&) const = default;
};

// Compares level (1 to 32) of here with the same level of other.
LevelComparison CompareLevel(const LevelSet& here, const LevelSet& other, int level);

} // namespace zq
