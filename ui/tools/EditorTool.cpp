#include "ui/tools/EditorTool.h"

#include <QPainter>
#include <algorithm>

namespace zq {

namespace {

// A shape being drawn: each cell lightened and outlined, so that the bricks under it still show.
const QColor PreviewFill(255, 255, 255, 120);
const QColor PreviewEdge(0, 0, 0);

} // namespace

void EditorTool::PaintOver(OverlayCanvas& canvas) const
{
    QPainter& painter = canvas.Painter();
    painter.setPen(QPen(PreviewEdge, canvas.Scale()));
    painter.setBrush(PreviewFill);
    const int inset = canvas.Scale() / 2;
    for (const GridCell& cell : Preview())
        painter.drawRect(canvas.CellRect(cell).adjusted(inset, inset, -inset - 1, -inset - 1));
}

QRect EditorTool::OverlayArea() const
{
    const std::vector<GridCell> cells = Preview();
    if (cells.empty())
        return {};
    const auto [top, bottom] = std::ranges::minmax(cells, {}, &GridCell::row);
    const auto [left, right] = std::ranges::minmax(cells, {}, &GridCell::column);
    return PictureAreaOfCells({top.row, left.column}, {bottom.row, right.column});
}

} // namespace zq
