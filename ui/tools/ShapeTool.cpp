/*
 * Runs the gesture the shape tools share: Press fixes the first cell and the brick choice, Move
 * follows the pointer and Release puts the cells in, while the subclasses supply cells and texts.
 * Nothing reaches the level before Release, so Cancel only has to drop held_.
 */
#include "ui/tools/ShapeTool.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

#include "level/LevelDocument.h"
#include "ui/tools/ToolContext.h"

namespace zq {

void ShapeTool::Press(const ToolPointer& at, const ToolPress& press)
{
    const LevelDocument& document = context_.Document();
    const int shots = document.Attribute(document.CurrentLevel(), LevelAttribute::ShotCount);
    // A refused press leaves held_ false, so the Move and Release that follow do nothing.
    if (!IsEditableCell(at.cell) || !PressEffectOf(press.button, press.shift, press.ctrl, shots).changesCell)
        return;
    held_ = true;
    press_ = press;
    from_ = to_ = at.cell;
}

void ShapeTool::Move(const ToolPointer& at)
{
    if (held_)
        to_ = EndCell(at.cell);
}

void ShapeTool::Release(const ToolPointer& at)
{
    if (!held_)
        return;
    to_ = EndCell(at.cell);
    // Cleared before the bricks go in, so a Preview asked for during that change is already empty.
    held_ = false;
    context_.PutBricks(StepName(), EditableShapeCells(), press_);
}

void ShapeTool::Cancel()
{
    held_ = false;
}

std::vector<GridCell> ShapeTool::EditableShapeCells() const
{
    std::vector<GridCell> cells = ShapeCells(from_, to_);
    std::erase_if(cells, [](const GridCell& cell) { return !IsEditableCell(cell); });
    return cells;
}

std::vector<GridCell> ShapeTool::Preview() const
{
    if (!held_)
        return {};
    std::vector<GridCell> cells = context_.CellsPutInto(EditableShapeCells());
    // Sorting brings equal cells together, since std::unique drops only neighbouring duplicates.
    std::ranges::sort(cells);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

QString ShapeTool::StatusText() const
{
    return held_ ? SizeText(from_, to_) : IdleText();
}

GridCell ShapeTool::EndCell(GridCell pointer) const
{
    return {std::clamp(pointer.row, 0, GridRows - 1), std::clamp(pointer.column, 0, GridColumns - 1)};
}

QString RectangleSizeText(GridCell corner, GridCell opposite)
{
    // Both corner cells count: columns 3 and 7 with rows 2 and 4 give 5 × 3.
    return QCoreApplication::translate("zq::Tools", "%1 × %2 cells")
        .arg(std::abs(corner.column - opposite.column) + 1)
        .arg(std::abs(corner.row - opposite.row) + 1);
}

} // namespace zq
