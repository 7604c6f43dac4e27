#pragma once
#include <ostream>
#include <string>

#include "cli/CommandLine.h"
#include "level/ProgramFile.h"

namespace zq::cli {

// diff answers with its exit status as diff does.
inline constexpr int DiffSame = 0;
inline constexpr int DiffDifferent = 1;
inline constexpr int DiffTrouble = 2;

// The differences between two games in the editor's terms, under their names: the unlimited-lives
// state, and each level whose bricks, name or attributes differ, all of it side by side with "|" on
// the lines that differ and the columns numbered over the rows of bricks. Empty when the levels and the
// lives state are the same; the game's own bytes around them are not compared. With onlyLevel (1 to
// 32), only that level is compared, and not the lives state, which is the whole game's.
std::string DescribeDifferences(const DecodedProgram& a, const std::string& nameA, const DecodedProgram& b,
                                const std::string& nameB, int onlyLevel);

// diff A B [LEVEL]: writes the differences to out and gives DiffSame or DiffDifferent.
int DiffCommand(const Command& command, std::ostream& out);

} // namespace zq::cli
