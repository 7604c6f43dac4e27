#include "ui/PaintStroke.h"

#include <QString>

#include "ui/EditingSession.h"
#include "view/Playfield.h"
#include "view/StrokeLine.h"
#include "view/Tiles.h"

namespace zq {

void PaintStroke::Begin(PressButton button, int x, int y, bool shift, bool ctrl)
{
    ++number_;
    active_ = true;
    button_ = button;
    x_ = x;
    y_ = y;
    inCell_ = false;
    PaintCell(x, y, shift, ctrl);
}

// The pointer's positions arrive far apart when it moves fast: every cell on the straight line from
// the last position is painted, in order, as the pointer had passed over each.
void PaintStroke::Continue(int x, int y, bool shift, bool ctrl)
{
    for (const ScreenCell& cell : CellsAlongLine(x_, y_, x, y))
        PaintCell(cell.column * TileWidth, cell.row * TileHeight, shift, ctrl);
    x_ = x;
    y_ = y;
}

// Paints the cell under (x, y) as a press there would, unless the stroke has painted it already and the
// pointer has not left it since.
void PaintStroke::PaintCell(int x, int y, bool shift, bool ctrl)
{
    int row = 0;
    int column = 0;
    const bool onPicture = x >= 0 && x < PlayfieldWidth && y >= 0 && y < PlayfieldHeight;
    if (!onPicture || !EditableCellAt(x, y, row, column)) {
        inCell_ = false;
        return;
    }
    if (inCell_ && row_ == row && column_ == column)
        return;
    inCell_ = true;
    row_ = row;
    column_ = column;
    session_.Edit(
        QStringLiteral("Paint"), [&](LevelDocument& document) { PaintCellAt(document, x, y, button_, shift, ctrl); },
        number_);
}

} // namespace zq
