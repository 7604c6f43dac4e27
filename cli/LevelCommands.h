#pragma once
#include "cli/CommandLine.h"

namespace zq::cli {

// copy SRC LEVEL DST LEVEL: puts a level of SRC over a level of DST, which may be the same file.
void CopyLevelCommand(const Command& command);

// move GAME FROM TO: moves a level to another place; the levels in between shift.
void MoveLevelCommand(const Command& command);

// insert GAME LEVEL: puts an empty level into a place; that level and those after it move one place
// later, and the last level drops off.
void InsertLevelCommand(const Command& command);

} // namespace zq::cli
