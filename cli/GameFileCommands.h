#pragma once
#include <ostream>

#include "cli/CommandLine.h"

namespace zq::cli {

// list IMAGE: the programs of a disk image, PC64 file or tape archive, one a line: size in blocks and
// name as the C64 shows it, the name --entry takes.
void ListCommand(const Command& command, std::ostream& out);

// check GAME: whether the game file looks like the game (the editor's note when it does not), then
// every level's bricks of each kind, empty levels and levels with the same bricks as an earlier one.
// Gives 0 when it looks like the game, 1 when it does not; trouble is 2 (FailureExitStatus).
int CheckCommand(const Command& command, std::ostream& out);

} // namespace zq::cli
