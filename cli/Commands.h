#pragma once
#include <ostream>

#include "cli/CommandLine.h"
#include "platform/Failure.h"

namespace zq::cli {

// A failed command, told with the file it concerns: "GAME.PRG: File not found".
class CommandFailure : public Failure {
public:
    using Failure::Failure;
};

// Runs one command; show, export without -o and diff write their text to out. Every failure is a
// CommandFailure, raised before anything is written when the command writes a file. Gives the exit
// status: 0, or 1 when diff finds the levels different.
int RunCommand(const Command& command, std::ostream& out);

// The exit status of a failed command: 1, or 2 for diff, which answers as diff does.
int FailureExitStatus(CommandKind kind);

} // namespace zq::cli
