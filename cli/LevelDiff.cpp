#include "cli/LevelDiff.h"

#include <algorithm>

#include "cli/FileSteps.h"
#include "cli/SameFile.h"
#include "level/LevelComparison.h"
#include "level/LevelTextFormat.h"
#include "level/Utf8.h"

namespace zq::cli {
namespace {

// The width of the label column and of the first game's column; a longer text pushes the rest right.
constexpr std::size_t LabelWidth = 19;
constexpr std::size_t ValueWidth = 19;

// The width is counted in bytes, and a text that already fills it comes back unchanged, never cut.
std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// One line of the side-by-side view, "|" between the two values when they differ.
std::string SideBySide(const std::string& label, const std::string& a, const std::string& b, bool differs,
                       const std::string& note = {})
{
    // With texts that fit, the first value starts at column 19, the mark at 38 and the second
    // value at 40. A note then starts at 19 + 2 * 19 + 2 = 59.
    std::string line = Padded(label, LabelWidth) + Padded(a, ValueWidth) + (differs ? "| " : "  ") + b;
    if (!note.empty())
        line = Padded(line, LabelWidth + 2 * ValueWidth + 2) + note;
    // Equal rows get a note made only of spaces, and short values are padded; neither should leave
    // blanks at the end of a line.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line + "\n";
}

std::string NameText(const LevelSet& levels, std::size_t index)
{
    // Names are single-byte characters.
    return "\"" + Latin1ToUtf8(levels.LevelNames[index]) + "\"";
}

std::string AttributeText(const AttributeField& field, std::uint8_t value)
{
    // A value without an item text is shown as its number, so it can still be compared by eye.
    const auto item = ItemText(field, value);
    return item ? std::string(*item) : std::to_string(value);
}

// Gives one character for each column, so two rows have the same length, as DifferenceMarks needs.
// The grid value is used directly as an index and must lie within BrickCharacters.
std::string RowText(const LevelSet& levels, int level, int row)
{
    std::string text;
    for (int column = 0; column < GridColumns; ++column)
        text.push_back(BrickCharacters[levels.LevelGrids[CellIndex(level, row, column)]]);
    return text;
}

// A third grid column under which the differing bricks lie: "*" for a brick that differs.
std::string DifferenceMarks(const std::string& rowA, const std::string& rowB)
{
    std::string marks;
    for (std::size_t column = 0; column < rowA.size(); ++column)
        marks.push_back(rowA[column] == rowB[column] ? ' ' : '*');
    return marks;
}

// The numbers of the columns over the rows of bricks, counted from 1 as the editor counts them: the
// tens over the units, over both games' rows and the marks.
std::string ColumnNumbers()
{
    std::string tens;
    std::string units;
    for (int column = 1; column <= GridColumns; ++column) {
        tens.push_back(column < 10 ? ' ' : static_cast<char>('0' + column / 10));
        units.push_back(static_cast<char>('0' + column % 10));
    }
    return SideBySide("", tens, tens, false, tens) + SideBySide("  columns", units, units, false, units);
}

std::string LevelDifferences(const LevelSet& a, const LevelSet& b, int level, const std::string& nameA,
                             const std::string& nameB)
{
    const auto index = static_cast<std::size_t>(level - 1);
    std::string text = SideBySide("level " + std::to_string(level), nameA, nameB, false);
    const auto attribute = [&](std::string_view key, const std::string& valueA, const std::string& valueB) {
        text += SideBySide("  " + std::string(key), valueA, valueB, valueA != valueB);
    };
    attribute(NameKey, NameText(a, index), NameText(b, index));
    attribute(BonusField.key, AttributeText(BonusField, a.BonusTypes[index]),
              AttributeText(BonusField, b.BonusTypes[index]));
    attribute(ObjectField.key, AttributeText(ObjectField, a.ObjectTypes[index]),
              AttributeText(ObjectField, b.ObjectTypes[index]));
    attribute(ShotsField.key, AttributeText(ShotsField, a.ShotCounts[index]),
              AttributeText(ShotsField, b.ShotCounts[index]));
    text += ColumnNumbers();
    for (int row = 0; row < GridRows; ++row) {
        const std::string rowA = RowText(a, level, row);
        const std::string rowB = RowText(b, level, row);
        text += SideBySide("  row " + std::to_string(row + 1), rowA, rowB, rowA != rowB,
                           DifferenceMarks(rowA, rowB));
    }
    return text;
}

} // namespace

std::string DescribeDifferences(const DecodedProgram& a, const std::string& nameA, const DecodedProgram& b,
                                const std::string& nameB, int onlyLevel)
{
    std::string text;
    if (onlyLevel == 0 && a.unlimitedLives != b.unlimitedLives) {
        const auto state = [](bool on) { return std::string(on ? LivesOn : LivesOff); };
        text += SideBySide(std::string(LivesKey), state(a.unlimitedLives), state(b.unlimitedLives), true);
    }
    for (int level = 1; level <= LevelCount; ++level) {
        if ((onlyLevel != 0 && level != onlyLevel) || !CompareLevel(a.levels, b.levels, level).DiffersAtAll())
            continue;
        if (!text.empty())
            text += "\n";
        text += LevelDifferences(a.levels, b.levels, level, nameA, nameB);
    }
    return text;
}

int DiffCommand(const Command& command, std::ostream& out)
{
    RefuseOutputOverInput(StandardStreamArgument, {command.game, command.secondGame});
    const DecodedProgram a = ReadGame(command.game, FileAccess::ReadOnly, command.entry);
    const DecodedProgram b = ReadGame(command.secondGame, FileAccess::ReadOnly, command.entry);
    // The names head the columns as messages show them: a name may hold control characters.
    const std::string differences =
        DescribeDifferences(a, PrintableFileName(command.game), b, PrintableFileName(command.secondGame),
                            command.level);
    out << differences;
    return differences.empty() ? DiffSame : DiffDifferent;
}

} // namespace zq::cli
