#include "view/BrickPainting.h"

#include "level/LevelSet.h"
#include "view/Playfield.h"
#include "view/Tiles.h"

namespace zq {

bool EditableCellAt(int x, int y, int& gridRow, int& gridColumn)
{
    if (x < 0 || y < 0) return false;
    const int screenColumn = x / TileWidth;
    const int screenRow = y / TileHeight;
    if (screenColumn < FirstEditableColumn || screenColumn > LastEditableColumn) return false;
    if (screenRow < GridTopScreenRow || screenRow >= GridTopScreenRow + GridRows) return false;
    gridRow = screenRow - GridTopScreenRow;
    gridColumn = screenColumn;
    return true;
}

PaintResult PaintCellAt(int x, int y, PressButton button, bool shift, bool ctrl)
{
    PaintResult result;
    int row = 0;
    int column = 0;
    if (!EditableCellAt(x, y, row, column)) return result;
    result.hit = true;

    BrickCode& cell = CurrentCell(row, column);
    const int left = column * TileWidth;
    const int top = (row + GridTopScreenRow) * TileHeight;
    const auto place = [&](BrickCode code) {
        cell = code;
        Playfield.DrawTile(left, top, TileForCell(code, row));
    };

    // Each rule is tried by itself, so Shift with the left button paints over what rule a or c drew.
    const bool leftButton = button == PressButton::Left;
    if (leftButton && !ctrl) place(bcColoured);
    if (button == PressButton::Right && !ctrl) place(bcEmpty);
    if (leftButton && ctrl) {
        place(bcAlfal);
        std::uint8_t& shots = Levels.ShotCounts[CurrentLevel - 1];
        if (shots == 1) {
            shots = 2;
            result.shotCountRaised = true;
        }
    }
    if (leftButton && shift) place(bcGrey);
    return result;
}

BrickCode FillValue(bool shift, bool ctrl)
{
    if (shift) return bcGrey;
    if (ctrl) return bcAlfal;
    return bcColoured;
}

void FillLevel(BrickCode code)
{
    for (int row = 0; row < GridRows; ++row) {
        for (int column = FirstEditableColumn; column <= LastEditableColumn; ++column)
            CurrentCell(row, column) = code;
    }
    DrawLevel();
}

} // namespace zq
