/*
 * Turns a tool's cells and press into one named edit of the session, adding the mirror cells first
 * while mirror drawing is on.
 */
#include "ui/tools/ToolContext.h"

#include "ui/EditingSession.h"

namespace zq {

const LevelDocument& ToolContext::Document() const
{
    return session_.Document();
}

std::vector<GridCell> ToolContext::CellsPutInto(const std::vector<GridCell>& cells) const
{
    std::vector<GridCell> into = cells;
    if (mirrorDrawing_)
        for (const GridCell& cell : cells)
            into.push_back(MirrorCell(cell));
    // A cell may stand here twice; painting it again by the same press gives the same brick, and a
    // shot count already at 2 stays.
    return into;
}

void ToolContext::PutBricks(const QString& what, const std::vector<GridCell>& cells, const ToolPress& press,
                            int strokeNumber)
{
    const std::vector<GridCell> into = CellsPutInto(cells);
    session_.Edit(
        what,
        [&](LevelDocument& document) {
            for (const GridCell& cell : into)
                PaintCell(document, cell.row, cell.column, press.button, press.shift, press.ctrl);
        },
        strokeNumber);
}

} // namespace zq
