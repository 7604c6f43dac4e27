/*
 * Collects what a stamp would put into a level in a scratch grid of one level, then copies the
 * touched cells into the level set. Settling overlaps in the scratch grid first means that the
 * level gets only the final code of a cell. The copy also notices a special brick, on which the
 * shot count depends.
 */
#include "level/StampPlacement.h"

#include <array>

namespace zq {

namespace {

// A code for a cell that no cell of the stamp reaches.
constexpr int Untouched = -1;

} // namespace

bool PutStamp(LevelSet& levels, int level, const CellBlock& stamp, const StampPlacement& placement)
{
    // What each editable cell gets: the mirrored copies first, then the stamp's own cells over them.
    std::array<int, CellsPerLevel> put;
    put.fill(Untouched);
    for (const bool own : {false, true}) {
        for (int row = 0; row < stamp.rows; ++row) {
            for (int column = 0; column < stamp.columns; ++column) {
                const BrickCode code = stamp.At(row, column);
                if (code == bcEmpty && placement.empty == EmptyCellMode::Transparent)
                    continue;
                const GridCell cell{placement.at.row + row, placement.at.column + column};
                const std::vector<GridCell> cells =
                    own ? std::vector<GridCell>{cell} : MirroredCells({cell}, placement.mirrors);
                // The editable test comes before the index is formed, so a cell above or left of
                // the grid, with a negative row or column, never reaches the array.
                for (const GridCell& into : cells)
                    if (IsEditableCell(into))
                        put[static_cast<std::size_t>(into.row * GridColumns + into.column)] = code;
            }
        }
    }

    bool special = false;
    for (std::size_t index = 0; index < put.size(); ++index) {
        if (put[index] == Untouched)
            continue;
        const auto code = static_cast<BrickCode>(put[index]);
        levels.LevelGrids[CellIndex(level, 0, 0) + index] = code;
        special = special || code == bcAlfal;
    }
    std::uint8_t& shotCount = levels.ShotCounts[static_cast<std::size_t>(level - 1)];
    if (!special || shotCount != 1)
        return false;
    shotCount = 2;
    return true;
}

} // namespace zq
