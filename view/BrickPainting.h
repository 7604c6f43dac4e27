#pragma once
#include "level/BrickCode.h"
#include "level/PressRules.h"
#include "view/StrokeLine.h"

namespace zq {

class LevelDocument;

enum class PressButton { Left, Right, Middle };

// What a press on a cell of the level grid did.
struct PaintResult {
    bool hit = false;              // the cell is an editable one
    bool shotCountRaised = false;  // a shot count of 1 became 2: the panel must show "2 X"
};

// Applies a press on the cell (gridRow, gridColumn) of the document's CurrentLevel by the painting rules,
// setting the cell once for each rule that runs (a view that follows the document draws each). A cell
// that is not editable (the outer columns, or one outside the grid) is left alone. Alt plays no part.
PaintResult PaintCell(LevelDocument& document, int gridRow, int gridColumn, PressButton button, bool shift, bool ctrl);

// What a press on an editable cell would do, told before it is made.
struct PressEffect {
    bool changesCell = false;       // the press sets the cell; otherwise it leaves the cell alone
    BrickCode brick = bcEmpty;      // what the cell holds after the press, where it sets it
    bool raisesShotCount = false;   // the level's shot count of 1 becomes 2
};

// The effect of a press by the painting rules (the table PaintCell reads), on a level whose stored shot count is shotCount.
PressEffect PressEffectOf(PressButton button, bool shift, bool ctrl, int shotCount);

// The grid row and column of a screen cell that belongs to the level grid, the two outer columns under
// the side walls included, or false for a cell outside the grid.
bool GridCellOf(ScreenCell cell, int& gridRow, int& gridColumn);

// The grid row and column of a screen cell that is an editable cell of the grid, or false.
bool EditableCellOf(ScreenCell cell, int& gridRow, int& gridColumn);

// The grid cell at pixel (x, y) of the playfield, as GridCellOf tells it.
inline bool GridCellAt(int x, int y, int& gridRow, int& gridColumn)
{
    return GridCellOf(ScreenCellAt(x, y), gridRow, gridColumn);
}

} // namespace zq
