#include "level/LevelComparison.h"

namespace zq {

namespace {

std::string CellsText(int count, const char* one, const char* many)
{
    return count == 1 ? std::string("1 cell ") + one : std::to_string(count) + " cells " + many;
}

// The name and the attributes together: "name and attributes the same", "name differs, attributes
// the same", ...
std::string NameAndAttributesText(const LevelComparison& comparison)
{
    if (comparison.nameDiffers == comparison.attributesDiffer)
        return comparison.nameDiffers ? "name and attributes differ" : "name and attributes the same";
    return comparison.nameDiffers ? "name differs, attributes the same" : "attributes differ, name the same";
}

} // namespace

LevelComparison CompareLevel(const LevelSet& here, const LevelSet& other, int level)
{
    LevelComparison comparison;
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const std::size_t cell = CellIndex(level, row, column);
            if (here.LevelGrids[cell] == other.LevelGrids[cell])
                continue;
            if (IsEditableCell({row, column}))
                comparison.differingCells.push_back({row, column});
            else
                ++comparison.differingOuterCells;
        }
    }
    const auto index = static_cast<std::size_t>(level - 1);
    comparison.nameDiffers = here.LevelNames[index] != other.LevelNames[index];
    comparison.attributesDiffer = here.BonusTypes[index] != other.BonusTypes[index] ||
                                  here.ObjectTypes[index] != other.ObjectTypes[index] ||
                                  here.ShotCounts[index] != other.ShotCounts[index];
    return comparison;
}

std::string ComparisonText(const LevelComparison& comparison, int level, const std::string& otherName)
{
    const std::string levelText = "Level " + std::to_string(level);
    std::string text;
    if (!comparison.IsMarked())
        text = levelText + " is the same in " + otherName;
    else if (comparison.differingCells.empty())
        text = levelText + ": bricks the same as in " + otherName + "; " + NameAndAttributesText(comparison);
    else
        text = levelText + ": " +
               CellsText(static_cast<int>(comparison.differingCells.size()), "differs", "differ") + " from " +
               otherName + "; " + NameAndAttributesText(comparison);
    if (comparison.differingOuterCells > 0)
        text += "; " + CellsText(comparison.differingOuterCells, "under the walls differs",
                                 "under the walls differ");
    return text;
}

} // namespace zq
