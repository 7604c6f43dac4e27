#pragma once
#include <QString>

#include "level/CellBlock.h"
#include "level/CellShapes.h"

namespace zq {

class EditingSession;

// Changes of the current level's cells by the selection and the Transform menu, each one step of the
// history named for what it did and the level it did it in. None of them changes the outer columns.

// The name of a step that changed cells of one level: what in level, as "Paint in level 3".
QString StepInLevel(const QString& what, int level);

enum class FlipAxis { Horizontally, Vertically };
// Mirrors the cells of a region: "Flip horizontally in level N" swaps left and right, "Flip vertically
// in level N" top and bottom.
void FlipCells(EditingSession& session, const CellRegion& region, FlipAxis axis);
// Moves every editable cell of the current level by one cell, wrapping around: "Shift up in level N" and so
// on.
void ShiftCurrentLevel(EditingSession& session, ShiftDirection direction);
// Empties the cells of a region; what names the step before its level ("Delete cells", "Cut cells"),
// marked for translation in the context "zq::Steps" (QT_TRANSLATE_NOOP).
void EmptyCells(EditingSession& session, const CellRegion& region, const char* what);
// Puts a block into the current level with its top-left cell at (top, left), moved up and to the left
// where it would reach past the editable area, as "Paste cells in level N".
// Gives the region it covers.
CellRegion PasteCells(EditingSession& session, const CellBlock& block, int top, int left);
// Puts the stamp named name into the current level with its top-left cell at `at` (see PutStamp), its
// empty cells transparent while the selection's transparent empty cells are on, repeated across the
// mirror lines that are on, as "Stamp NAME in level N".
void PlaceStamp(EditingSession& session, const QString& name, const CellBlock& stamp, GridCell at, MirrorLines mirrors);

} // namespace zq
