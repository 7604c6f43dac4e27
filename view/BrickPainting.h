#pragma once
#include "level/BrickCode.h"

namespace zq {

class LevelDocument;

enum class PressButton { Left, Right, Middle };

// What a press on the playfield did.
struct PaintResult {
    bool hit = false;              // the press fell on an editable cell
    bool shotCountRaised = false;  // a shot count of 1 became 2: the panel must show "2 X"
};

// Applies a press at pixel (x, y) of the playfield to the document's CurrentLevel by the painting rules,
// setting the cell once for each rule that runs (a view that follows the document draws each). Alt
// plays no part.
PaintResult PaintCellAt(LevelDocument& document, int x, int y, PressButton button, bool shift, bool ctrl);

// What a press on an editable cell would do, told before it is made.
struct PressEffect {
    bool changesCell = false;       // the press sets the cell; otherwise it leaves the cell alone
    BrickCode brick = bcEmpty;      // what the cell holds after the press, where it sets it
    bool raisesShotCount = false;   // the level's shot count of 1 becomes 2
};

// The effect of a press by the painting rules (the table PaintCellAt reads), on a level whose stored shot count is shotCount.
PressEffect PressEffectOf(PressButton button, bool shift, bool ctrl, int shotCount);

// The grid row and column of any cell of the level grid at pixel (x, y), the two outer columns under
// the side walls included, or false when (x, y) lies outside the grid.
bool GridCellAt(int x, int y, int& gridRow, int& gridColumn);

// The grid row and column of an editable cell at pixel (x, y), or false when the press falls elsewhere.
bool EditableCellAt(int x, int y, int& gridRow, int& gridColumn);

// The brick a fill places for the modifier keys held.
BrickCode FillValue(bool shift, bool ctrl);

// Sets grid columns 1 to 14 of every row of the document's CurrentLevel to code, as one change.
void FillLevel(LevelDocument& document, BrickCode code);

} // namespace zq
