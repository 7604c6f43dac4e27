/*
 * Turns a playfield pixel into a grid cell, and a mouse press into the brick that goes there.
 * PaintCellAt applies the press rules to the document, while PressEffectOf runs the same rules on
 * plain values to tell the outcome beforehand, so a change to the rules must be made in both.
 * FillLevel takes its brick from the caller and covers the editable columns only.
 */
#include "view/BrickPainting.h"

#include "level/LevelDocument.h"
#include "view/Playfield.h"
#include "view/Tiles.h"

namespace zq {

bool GridCellAt(int x, int y, int& gridRow, int& gridColumn)
{
    // Division rounds toward zero, so x = -1 would land in column 0 if it were not turned away
    // here.
    if (x < 0 || y < 0) return false;
    const int screenColumn = x / TileWidth;
    const int screenRow = y / TileHeight;
    if (screenColumn >= GridColumns || screenRow < GridTopScreenRow || screenRow >= GridTopScreenRow + GridRows)
        return false;
    // The outputs are written only on success; with the grid's top at screen row 3, screen row 5
    // becomes grid row 2.
    gridRow = screenRow - GridTopScreenRow;
    gridColumn = screenColumn;
    return true;
}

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

PaintResult PaintCellAt(LevelDocument& document, int x, int y, PressButton button, bool shift, bool ctrl)
{
    PaintResult result;
    int row = 0;
    int column = 0;
    if (!EditableCellAt(x, y, row, column)) return result;
    // A hit says only that the cell is editable: the middle button, or the right one with Ctrl,
    // runs no rule and leaves the brick alone.
    result.hit = true;

    const int level = document.CurrentLevel();
    const auto place = [&](BrickCode code) { document.SetCell(level, row, column, code); };

    // Each rule is tried by itself, so Shift with the left button paints over what rule a or c drew.
    const bool leftButton = button == PressButton::Left;
    if (leftButton && !ctrl) place(bcColoured);
    if (button == PressButton::Right && !ctrl) place(bcEmpty);
    if (leftButton && ctrl) {
        place(bcAlfal);
        // Only a count of exactly 1 is raised, so the next such press finds 2 and reports nothing.
        if (document.Attribute(level, LevelAttribute::ShotCount) == 1) {
            document.SetAttribute(level, LevelAttribute::ShotCount, 2);
            result.shotCountRaised = true;
        }
    }
    if (leftButton && shift) place(bcGrey);
    return result;
}

PressEffect PressEffectOf(PressButton button, bool shift, bool ctrl, int shotCount)
{
    PressEffect effect;
    const auto place = [&](BrickCode code) {
        effect.changesCell = true;
        effect.brick = code;
    };
    // The same rules in the same order as PaintCellAt: the last one that runs decides the brick.
    const bool leftButton = button == PressButton::Left;
    if (leftButton && !ctrl) place(bcColoured);
    if (button == PressButton::Right && !ctrl) place(bcEmpty);
    if (leftButton && ctrl) {
        place(bcAlfal);
        effect.raisesShotCount = shotCount == 1;
    }
    // Left with Ctrl and Shift ends as bcGrey, yet raisesShotCount keeps what the Ctrl rule set.
    if (leftButton && shift) place(bcGrey);
    return effect;
}

BrickCode FillValue(bool shift, bool ctrl)
{
    // Shift wins over Ctrl, as in the press rules, where bcGrey is placed last.
    if (shift) return bcGrey;
    if (ctrl) return bcAlfal;
    return bcColoured;
}

void FillLevel(LevelDocument& document, BrickCode code)
{
    document.FillCells(document.CurrentLevel(), {0, FirstEditableColumn, GridRows - 1, LastEditableColumn}, code);
}

} // namespace zq
