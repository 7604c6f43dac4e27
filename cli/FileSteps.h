#pragma once
#include <string>

#include "cli/Commands.h"
#include "cli/GameFile.h"
#include "level/MessageText.h"
#include "level/ProgramFile.h"

namespace zq::cli {

// Runs one step on a file and tells its failure with the file's name.
template <typename Step>
auto ForFile(const std::string& name, Step step) -> decltype(step())
{
    try {
        return step();
    } catch (const CommandFailure&) {
        throw;
    } catch (const Failure& failure) {
        throw CommandFailure(PrintableFileName(name) + ": " + FailureMessage(failure));
    }
}

// Reads and decodes a game file; failures are told with its name.
DecodedProgram ReadGame(const std::string& game, FileAccess access);

} // namespace zq::cli
