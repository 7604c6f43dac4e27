/*
 * Checks the list of grid cells that a straight line between two pixels passes through. One test
 * compares short lines with lists written out by hand; the other follows long lines, some reaching
 * far outside the picture, and checks each step and the last cell. In both, the cell the line
 * starts in is left out of the list.
 */
#include "view/PixelCells.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zq {

// GoogleTest finds this by the argument's type, so it has to stay in GridCell's namespace, outside
// the unnamed one.
void PrintTo(const GridCell& cell, std::ostream* out) { *out << "(" << cell.row << "," << cell.column << ")"; }

namespace {

TEST(PixelCellsTest, EveryCellTheLinePassesThroughInOrder)
{
    const struct {
        const char* what;
        int x0, y0, x1, y1;
        // Pixel (5, 20) lies in row 20 / 16 - 3 = -2, column 0; the line to x 90 therefore lists
        // only columns 1 to 3.
        std::vector<GridCell> cells;  // grid row -3 is the top row of the picture
    } cases[] = {
        {"inside one cell", 3, 20, 20, 30, {}},
        {"along a row", 5, 20, 90, 20, {{-2, 1}, {-2, 2}, {-2, 3}}},
        {"up a column", 40, 100, 40, 20, {{2, 1}, {1, 1}, {0, 1}, {-1, 1}, {-2, 1}}},
        {"steep, right and down", 0, 0, 55, 40, {{-2, 0}, {-2, 1}, {-1, 1}}},
        {"the same line backwards", 55, 40, 0, 0, {{-2, 1}, {-2, 0}, {-3, 0}}},
        {"through a corner: the cells beside it are only touched", 0, 0, 55, 31, {{-2, 1}}},
        {"from left of the picture", -30, 8, 30, 8, {{-3, -1}, {-3, 0}, {-3, 1}}},
        {"a long shallow line", 10, 50, 400, 70, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7},
                                                  {0, 8}, {0, 9}, {1, 9}, {1, 10}, {1, 11}, {1, 12},
                                                  {1, 13}, {1, 14}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellsAlongLine(c.x0, c.y0, c.x1, c.y1), c.cells) << c.what;
}

TEST(PixelCellsTest, NeighbouringCellsFollowEachOtherUpToTheEnd)
{
    // Every step moves to a cell beside the last one, or across a corner, and the line ends in the
    // cell of its last pixel.
    const int ends[][4] = {{0, 0, 447, 383}, {447, 0, 0, 383}, {-500, 90, 900, 91}, {13, 377, 14, -200}};
    for (const auto& end : ends) {
        const auto cells = CellsAlongLine(end[0], end[1], end[2], end[3]);
        ASSERT_FALSE(cells.empty());
        // Starts from the cell of the first pixel, so the first listed cell is checked as a step
        // too. Negative pixels round down: x -500 gives -(527 / 28) = column -18.
        GridCell previous{(end[1] >= 0 ? end[1] / 16 : -((-end[1] + 15) / 16)) - 3,
                          end[0] >= 0 ? end[0] / 28 : -((-end[0] + 27) / 28)};
        for (const GridCell& cell : cells) {
            EXPECT_LE(std::abs(cell.column - previous.column), 1);
            EXPECT_LE(std::abs(cell.row - previous.row), 1);
            EXPECT_FALSE(cell == previous);
            previous = cell;
        }
        EXPECT_EQ(cells.back(), (GridCell{(end[3] >= 0 ? end[3] / 16 : -((-end[3] + 15) / 16)) - 3,
                                          end[2] >= 0 ? end[2] / 28 : -((-end[2] + 27) / 28)}));
    }
}

} // namespace
} // namespace zq
