#pragma once
#include "level/CellBlock.h"

namespace zq {

class EditingSession;

// Changes of the current level's cells by the selection and the Transform menu, each one step of the
// history named for what it did. None of them changes the outer columns.

enum class FlipAxis { Horizontally, Vertically };
// Mirrors the cells of a region: "Flip horizontally" swaps left and right, "Flip vertically" top and
// bottom.
void FlipCells(EditingSession& session, const CellRegion& region, FlipAxis axis);
// Moves every editable cell of the current level by one cell, wrapping around: "Shift up" and so on.
void ShiftCurrentLevel(EditingSession& session, ShiftDirection direction);
// Empties the cells of a region; what names the step ("Delete cells", "Cut cells"), marked for
// translation in the context "zq::Steps" (QT_TRANSLATE_NOOP).
void EmptyCells(EditingSession& session, const CellRegion& region, const char* what);
// Puts a block into the current level with its top-left cell at (top, left), moved up and to the left
// where it would reach past the editable area, as "Paste cells". Gives the region it covers.
CellRegion PasteCells(EditingSession& session, const CellBlock& block, int top, int left);

} // namespace zq
