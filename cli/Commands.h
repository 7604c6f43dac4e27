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

// Runs one command; show and export without -o write their text to out. Every failure is a
// CommandFailure, raised before anything is written when the command writes a file.
void RunCommand(const Command& command, std::ostream& out);

} // namespace zq::cli
