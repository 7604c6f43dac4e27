#include "level/PressRules.h"

#include "level/CellBlock.h"
#include "level/LevelDocument.h"

namespace zq {

BrickCode FillValue(bool shift, bool ctrl)
{
    if (shift) return bcGrey;
    if (ctrl) return bcAlfal;
    return bcColoured;
}

void FillLevel(LevelDocument& document, BrickCode code)
{
    document.FillCells(document.CurrentLevel(), EditableArea, code);
}

} // namespace zq
