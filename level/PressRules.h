#pragma once
#include <vector>

#include "level/BrickCode.h"
#include "level/Cells.h"

namespace zq {

class LevelDocument;

// The rules of a press on the level's cells and on the Fill button: which brick a press puts where,
// and when it raises the shot count.

enum class PressButton { Left, Right, Middle };

// What a press on a cell of the level grid did.
struct PaintResult {
    bool hit = false;              // the cell is an editable one
    bool shotCountRaised = false;  // a shot count of 1 became 2: the panel must show "2 X"
};

// Applies a press on a cell of the document's CurrentLevel by the painting rules, setting the cell
// once for each rule that runs (a view that follows the document draws each). A cell that is not
// editable (the outer columns, or one outside the grid) is left alone. Alt plays no part.
PaintResult PaintCell(LevelDocument& document, GridCell cell, PressButton button, bool shift, bool ctrl);
// The same press on many cells at once: each rule that runs sets all the editable ones among them in
// one call, announced once (a flood fill's region, a shape); hit tells whether any was editable.
PaintResult PaintCells(LevelDocument& document, const std::vector<GridCell>& cells, PressButton button, bool shift,
                       bool ctrl);

// What a press on an editable cell would do, told before it is made.
struct PressEffect {
    bool changesCell = false;       // the press sets the cell; otherwise it leaves the cell alone
    BrickCode brick = bcEmpty;      // what the cell holds after the press, where it sets it
    bool raisesShotCount = false;   // the level's shot count of 1 becomes 2
};

// The effect of a press by the painting rules (the table PaintCell reads), on a level whose stored shot
// count is shotCount.
PressEffect PressEffectOf(PressButton button, bool shift, bool ctrl, int shotCount);

// The brick a fill places for the modifier keys held.
BrickCode FillValue(bool shift, bool ctrl);

// Sets grid columns 1 to 14 of every row of the document's CurrentLevel to code, as one change.
void FillLevel(LevelDocument& document, BrickCode code);

} // namespace zq
