#include "view/PixelCells.h"

#include <cstdint>
#include <cstdlib>

#include "view/Playfield.h"
#include "view/Tiles.h"

namespace zq {

namespace {

// Whole numbers only: the line runs between pixel middles, so every coordinate is doubled (a middle
// is odd, a cell border even) and no rounding decides which cell a point falls in.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// The grid cell of a column and row of tiles.
GridCell GridCellOfTile(std::int64_t column, std::int64_t row)
{
    return {static_cast<int>(row) - GridTopScreenRow, static_cast<int>(column)};
}

} // namespace

GridCell CellAtPixel(int x, int y)
{
    return GridCellOfTile(FloorDivide(x, TileWidth), FloorDivide(y, TileHeight));
}

std::vector<GridCell> CellsAlongLine(int x0, int y0, int x1, int y1)
{
    const std::int64_t cellWidth = 2 * TileWidth;
    const std::int64_t cellHeight = 2 * TileHeight;
    const std::int64_t startX = 2 * std::int64_t{x0} + 1;
    const std::int64_t startY = 2 * std::int64_t{y0} + 1;
    const std::int64_t dx = 2 * (std::int64_t{x1} - x0);
    const std::int64_t dy = 2 * (std::int64_t{y1} - y0);

    std::int64_t column = FloorDivide(startX, cellWidth);
    std::int64_t row = FloorDivide(startY, cellHeight);
    const std::int64_t lastColumn = FloorDivide(startX + dx, cellWidth);
    const std::int64_t lastRow = FloorDivide(startY + dy, cellHeight);
    const int stepX = dx > 0 ? 1 : -1;
    const int stepY = dy > 0 ? 1 : -1;

    std::vector<GridCell> cells;
    while (column != lastColumn || row != lastRow) {
        // The distance along the line to the next border in each direction, as a fraction of the line's
        // length; compared by cross-multiplying. A direction the line does not move in never comes next.
        const std::int64_t borderX = (stepX > 0 ? column + 1 : column) * cellWidth;
        const std::int64_t borderY = (stepY > 0 ? row + 1 : row) * cellHeight;
        const std::int64_t toX = std::llabs(borderX - startX);
        const std::int64_t toY = std::llabs(borderY - startY);
        const std::int64_t byX = dx == 0 ? -1 : toX * std::llabs(dy);
        const std::int64_t byY = dy == 0 ? -1 : toY * std::llabs(dx);
        if (dy == 0 || (dx != 0 && byX < byY)) {
            column += stepX;
        } else if (dx == 0 || byY < byX) {
            row += stepY;
        } else {
            // Through a corner: the line touches the two cells beside it in a point only.
            column += stepX;
            row += stepY;
        }
        cells.push_back(GridCellOfTile(column, row));
    }
    return cells;
}

} // namespace zq
