#include "ui/PaintStroke.h"

#include <QString>

#include "ui/EditingSession.h"
#include "view/StrokeLine.h"

namespace zq {

void PaintStroke::Begin(PressButton button, int x, int y, bool shift, bool ctrl)
{
    number_ = session_.NewStrokeNumber();
    active_ = true;
    button_ = button;
    x_ = x;
    y_ = y;
    inCell_ = false;
    PaintScreenCell(ScreenCellAt(x, y), shift, ctrl);
}

// The pointer's positions arrive far apart when it moves fast: every cell on the straight line from
// the last position is painted, in order, as the pointer had passed over each.
void PaintStroke::Continue(int x, int y, bool shift, bool ctrl)
{
    for (const ScreenCell& cell : CellsAlongLine(x_, y_, x, y))
        PaintScreenCell(cell, shift, ctrl);
    x_ = x;
    y_ = y;
}

// Paints the cell as a press there would, unless the stroke has painted it already and the pointer has
// not left it since.
void PaintStroke::PaintScreenCell(ScreenCell cell, bool shift, bool ctrl)
{
    int row = 0;
    int column = 0;
    if (!EditableCellOf(cell, row, column)) {
        inCell_ = false;
        return;
    }
    if (inCell_ && row_ == row && column_ == column)
        return;
    inCell_ = true;
    row_ = row;
    column_ = column;
    session_.Edit(
        QStringLiteral("Paint"),
        [&](LevelDocument& document) { PaintCell(document, row, column, button_, shift, ctrl); }, number_);
}

} // namespace zq
