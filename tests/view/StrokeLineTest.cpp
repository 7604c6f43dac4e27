/*
 * Checks which cells of 28 by 16 pixels a straight line between two pixels passes through. The
 * first test compares exact lists; the second checks rules that must hold for long lines,
 * including ones that leave the picture. The start cell is not put at the head of the list, and a
 * list that is not empty finishes with the end cell.
 */
#include "view/StrokeLine.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zq {

// Stands in zq so that googletest finds it by argument-dependent lookup; the column comes first.
void PrintTo(const ScreenCell& cell, std::ostream* out) { *out << "(" << cell.column << "," << cell.row << ")"; }

namespace {

TEST(StrokeLineTest, EveryCellTheLinePassesThroughInOrder)
{
    const struct {
        const char* what;
        int x0, y0, x1, y1;
        std::vector<ScreenCell> cells;
    } cases[] = {
        {"inside one cell", 3, 20, 20, 30, {}},
        {"along a row", 5, 20, 90, 20, {{1, 1}, {2, 1}, {3, 1}}},
        {"up a column", 40, 100, 40, 20, {{1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}}},
        {"steep, right and down", 0, 0, 55, 40, {{0, 1}, {1, 1}, {1, 2}}},
        {"the same line backwards", 55, 40, 0, 0, {{1, 1}, {0, 1}, {0, 0}}},
        {"through a corner: the cells beside it are only touched", 0, 0, 55, 31, {{1, 1}}},
        {"from left of the picture", -30, 8, 30, 8, {{-1, 0}, {0, 0}, {1, 0}}},
        {"a long shallow line", 10, 50, 400, 70, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3},
                                                  {8, 3}, {9, 3}, {9, 4}, {10, 4}, {11, 4}, {12, 4},
                                                  {13, 4}, {14, 4}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellsAlongLine(c.x0, c.y0, c.x1, c.y1), c.cells) << c.what;
}

TEST(StrokeLineTest, NeighbouringCellsFollowEachOtherUpToTheEnd)
{
    // Every step moves to a cell beside the last one, or across a corner, and the line ends in the
    // cell of its last pixel.
    const int ends[][4] = {{0, 0, 447, 383}, {447, 0, 0, 383}, {-500, 90, 900, 91}, {13, 377, 14, -200}};
    for (const auto& end : ends) {
        const auto cells = CellsAlongLine(end[0], end[1], end[2], end[3]);
        ASSERT_FALSE(cells.empty());
        // Integer division rounds towards zero, so negative pixels are rounded down by hand: -500
        // gives -(527 / 28), which is -18, where plain division gives -17.
        ScreenCell previous{end[0] >= 0 ? end[0] / 28 : -((-end[0] + 27) / 28), end[1] >= 0 ? end[1] / 16 : -((-end[1] + 15) / 16)};
        for (const ScreenCell& cell : cells) {
            EXPECT_LE(std::abs(cell.column - previous.column), 1);
            EXPECT_LE(std::abs(cell.row - previous.row), 1);
            // As previous begins as the start cell, this also keeps that cell from heading the
            // list.
            EXPECT_FALSE(cell == previous);
            previous = cell;
        }
        EXPECT_EQ(cells.back(), (ScreenCell{end[2] >= 0 ? end[2] / 28 : -((-end[2] + 27) / 28),
                                            end[3] >= 0 ? end[3] / 16 : -((-end[3] + 15) / 16)}));
    }
}

} // namespace
} // namespace zq
