#pragma once
#include <string>

#include "cli/Commands.h"
#include "cli/GameFile.h"
#include "level/MessageText.h"
#include "level/ProgramFile.h"
#include "platform/FileLock.h"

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

// The lock that a command holds on a game file from before it reads it until it has written it back,
// so that two commands changing one game take turns (see FileLock.h); failures are told with its name.
FileLock LockGame(const std::string& game);

} // namespace zq::cli
