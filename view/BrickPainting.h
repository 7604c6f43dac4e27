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

// The grid row and column of an editable cell at pixel (x, y), or false when the press falls elsewhere.
bool EditableCellAt(int x, int y, int& gridRow, int& gridColumn);

// The brick a fill places for the modifier keys held.
BrickCode FillValue(bool shift, bool ctrl);

// Sets grid columns 1 to 14 of every row of the document's CurrentLevel to code, as one change.
void FillLevel(LevelDocument& document, BrickCode code);

} // namespace zq
