#pragma once
#include <string_view>
#include <vector>

#include "level/LevelSnapshot.h"

#include "level/ProgramFile.h"
#include "platform/Failure.h"

namespace zq {

// The longest level text an import reads: an export of all 32 levels is about 12 KB, so a megabyte
// leaves room for any comments a user adds.
inline constexpr std::size_t MaxLevelTextBytes = 1024 * 1024;

// A mistake in a level text: the text is refused as a whole. The message reads "line N: what is
// wrong", with any text it quotes from the line made printable and cut to a readable length.
class LevelTextMistake : public Failure {
public:
    LevelTextMistake(int line, const std::string& what);
    int Line() const noexcept { return line_; }

private:
    int line_;
};

// Reads the text form of all 32 levels and the unlimited-lives state (UTF-8) over a copy of base:
// the grids, names, attributes and lives come from the text, everything else (the game's own bytes)
// from base. Refuses a text with any mistake, or a value that the game file could not keep.
DecodedProgram ReadLevelText(std::string_view text, const LevelSet& base);

// Reads levels by themselves, as WriteLevelPieces writes them: one or more levels, each under its
// "level N" line, checked as ReadLevelText checks them. An "unlimited lives" line before the first
// level, as an export begins with, is checked and read over. Each snapshot carries the number its text
// gave.
std::vector<LevelSnapshot> ReadLevelPieces(std::string_view text);

// Whether a text is meant as rows of cells rather than as levels: its first line with content is
// valid and begins neither a level nor with the unlimited-lives key. A text without content, or whose
// first such line is not UTF-8, counts as levels, so that reading it as levels tells what is wrong.
bool HoldsCellRows(std::string_view text);

} // namespace zq
