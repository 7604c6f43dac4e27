#pragma once
#include <vector>

namespace zq {

// A cell of the screen's tile grid; cells beyond the playfield have a column or row outside it.
struct ScreenCell {
    int column = 0;
    int row = 0;
    bool operator==(const ScreenCell&) const = default;
};

// The screen cell that pixel (x, y) lies in; pixels left of or above the screen lie in cells with a
// negative column or row.
ScreenCell ScreenCellAt(int x, int y);

// The screen cells that the straight line from the middle of pixel (x0, y0) to the middle of pixel
// (x1, y1) passes through, in order from the start, without the start's own cell. The pointer's
// positions during a drag arrive far apart; a stroke paints every cell between two of them.
std::vector<ScreenCell> CellsAlongLine(int x0, int y0, int x1, int y1);

} // namespace zq
