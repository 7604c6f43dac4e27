/*
 * Turns a block of cells into text and back. Writing looks up one character for each brick code;
 * reading takes lines from TextLineReader, checks each row's size before adding its cells, and
 * throws LevelTextMistake at the first row that does not fit.
 */
#include "level/CellsText.h"

#include "level/LevelTextFormat.h"
#include "level/LevelTextLines.h"
#include "level/LevelTextReader.h"

namespace zq {

std::string WriteCellsText(const CellBlock& block)
{
    std::string text;
    for (int row = 0; row < block.rows; ++row) {
        for (int column = 0; column < block.columns; ++column)
            text.push_back(BrickCharacters[block.At(row, column)]);
        text.push_back('\n');
    }
    return text;
}

CellBlock ReadCellsText(std::string_view text)
{
    TextLineReader lines(text);
    CellBlock block;
    while (const auto line = lines.NextOrEnd()) {
        // Counts the rows accepted so far, which can differ from the line's number in the text
        // when lines were read over.
        const std::string what = "row " + std::to_string(block.rows + 1);
        const int length = static_cast<int>(line->text.size());
        // Only the first row needs this limit, since later rows must have its length.
        if (block.rows == 0 && length > EditableColumns)
            throw LevelTextMistake(line->number, what + " has " + std::to_string(length) + " cells; at most " +
                                                     std::to_string(EditableColumns) +
                                                     " fit between the side walls: " + Quoted(line->text));
        if (block.rows > 0 && length != block.columns)
            throw LevelTextMistake(line->number, what + " has " + std::to_string(length) + " cells, row 1 has " +
                                                     std::to_string(block.columns) + ": " + Quoted(line->text));
        // Tested before the row is added, so exactly GridRows rows pass and the next one is
        // refused.
        if (block.rows == GridRows)
            throw LevelTextMistake(line->number, "more than " + std::to_string(GridRows) +
                                                     " rows; a level has " + std::to_string(GridRows));
        for (int column = 0; column < length; ++column)
            block.cells.push_back(BrickInRow(*line, column, what));
        block.columns = length;
        ++block.rows;
    }
    if (block.rows == 0)
        throw LevelTextMistake(lines.EndLineNumber(), "the text holds no row of cells");
    return block;
}

} // namespace zq
