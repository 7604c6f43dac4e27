/*
 * Converts grid cells to picture pixels and, times the scale, to widget pixels. Grid row 0 lies
 * GridTopScreenRow tile rows below the picture's top, so rows are shifted and columns are not.
 */
#include "ui/PlayfieldOverlay.h"

#include <algorithm>

#include "view/Playfield.h"

namespace zq {

int OverlayCanvas::ColumnEdge(int column) const
{
    return column * TileWidth * scale_;
}

int OverlayCanvas::RowEdge(int row) const
{
    return (row + GridTopScreenRow) * TileHeight * scale_;
}

QRect OverlayCanvas::CellRect(GridCell cell) const
{
    return CellsRect(cell, cell);
}

QRect OverlayCanvas::CellsRect(GridCell corner, GridCell opposite) const
{
    const QRect area = PictureAreaOfCells(corner, opposite);
    return {area.x() * scale_, area.y() * scale_, area.width() * scale_, area.height() * scale_};
}

QRect PictureAreaOfCells(GridCell corner, GridCell opposite)
{
    // The corners may come in either order.
    const int left = std::min(corner.column, opposite.column);
    const int top = std::min(corner.row, opposite.row);
    // Both corner columns count: 3 and 5 span three columns, and equal corners one.
    const int columns = std::abs(corner.column - opposite.column) + 1;
    const int rows = std::abs(corner.row - opposite.row) + 1;
    return {left * TileWidth, (top + GridTopScreenRow) * TileHeight, columns * TileWidth, rows * TileHeight};
}

} // namespace zq
