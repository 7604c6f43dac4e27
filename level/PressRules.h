#pragma once
#include "level/BrickCode.h"

namespace zq {

class LevelDocument;

// The brick a fill places for the modifier keys held.
BrickCode FillValue(bool shift, bool ctrl);

// Sets grid columns 1 to 14 of every row of the document's CurrentLevel to code, as one change.
void FillLevel(LevelDocument& document, BrickCode code);

} // namespace zq
