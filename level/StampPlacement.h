#pragma once
#include "level/CellBlock.h"
#include "level/CellShapes.h"

namespace zq {

// How a stamp goes into a level: where its top-left cell lands, what its empty cells do and which mirror
// lines repeat it.
struct StampPlacement {
    GridCell at;                                   // the cell the stamp's top-left cell lands on
    EmptyCellMode empty = EmptyCellMode::Replace;  // transparent: its empty cells leave what is under them
    MirrorLines mirrors;
};

// Puts a stamp into a level (1 to 32): each of its cells goes to its place and, with the same code, to
// that place's mirror cells across the mirror lines that are on, so that the stamp is mirrored with
// them. Where a mirrored cell meets one of the stamp's own, the stamp's own cell wins. Cells that fall
// outside the editable area are left out: the outer columns never change. A special brick put into a
// level whose shot count is 1 raises it to 2, as a press of one does; gives whether it did.
bool PutStamp(LevelSet& levels, int level, const CellBlock& stamp, const StampPlacement& placement);

} // namespace zq
