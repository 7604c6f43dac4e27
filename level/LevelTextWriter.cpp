/*
 * Builds the text form of levels by appending to one string. WriteExportText puts two comment
 * lines before the text of WriteLevelText, which writes the lives line and then the levels, while
 * WriteLevelPieces leaves the lives line out. Both hand the body of a level to AppendLevel, so a
 * level reads the same in either form.
 */
#include "level/LevelTextWriter.h"

#include "level/LevelTextFormat.h"
#include "level/Utf8.h"

namespace zq {
namespace {

void AppendField(std::string& text, std::string_view key, std::string_view value)
{
    text.append(key).append(": ").append(value).append("\n");
}

void AppendAttribute(std::string& text, const AttributeField& field, std::uint8_t value)
{
    // A value for which ItemText has no word is written as its decimal number, so it still reaches
    // the text.
    const auto item = ItemText(field, value);
    AppendField(text, field.key, item ? std::string(*item) : std::to_string(value));
}

void AppendLevel(std::string& text, const LevelSet& levels, int level)
{
    // Levels are numbered from 1 but the tables from 0: level 32 is at index 31.
    const auto index = static_cast<std::size_t>(level - 1);
    text.append(LevelKeyword).append(" ").append(std::to_string(level)).append("\n");
    // Names are single-byte characters; quoted so that trailing blanks survive.
    AppendField(text, NameKey, "\"" + Latin1ToUtf8(levels.LevelNames[index]) + "\"");
    AppendAttribute(text, BonusField, levels.BonusTypes[index]);
    AppendAttribute(text, ObjectField, levels.ObjectTypes[index]);
    AppendAttribute(text, ShotsField, levels.ShotCounts[index]);
    for (int row = 0; row < GridRows; ++row) {
        // The brick code of a cell is the index into BrickCharacters, so it must lie within that
        // table.
        for (int column = 0; column < GridColumns; ++column)
            text.push_back(BrickCharacters[levels.LevelGrids[CellIndex(level, row, column)]]);
        text.push_back('\n');
    }
}

} // namespace

std::string WriteLevelText(const LevelSet& levels, bool unlimitedLives, int firstLevel, int lastLevel)
{
    std::string text;
    AppendField(text, LivesKey, unlimitedLives ? LivesOn : LivesOff);
    for (int level = firstLevel; level <= lastLevel; ++level) {
        text.push_back('\n');
        AppendLevel(text, levels, level);
    }
    return text;
}

std::string WriteLevelPieces(const LevelSet& levels, const std::vector<int>& pieces)
{
    std::string text;
    for (const int level : pieces) {
        // The blank line goes only between levels; an empty list of pieces gives an empty text.
        if (!text.empty())
            text.push_back('\n');
        AppendLevel(text, levels, level);
    }
    return text;
}

std::string WriteExportText(const LevelSet& levels, bool unlimitedLives)
{
    std::string text;
    text.push_back(CommentMark);
    text.append(" Zelmo Quab levels: the unlimited-lives patch and all 32 levels, read back by "
                "zq-levels import.\n");
    text.push_back(CommentMark);
    text.append(" Bricks: . empty, # grey, o coloured, A alfal.\n");
    return text + WriteLevelText(levels, unlimitedLives);
}

} // namespace zq
