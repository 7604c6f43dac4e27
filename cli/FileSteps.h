#pragma once
#include <memory>
#include <string>

#include "cli/Commands.h"
#include "cli/GameFile.h"
#include "level/GameContainer.h"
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

// A game file read and taken apart (a program file, or a disk image, PC64 file or tape archive, gzipped
// or not), with the game's program: its whole content for a program file, the entry's bytes otherwise.
struct OpenedGame {
    GameContainer container;
    std::size_t index = 0;
    std::vector<std::uint8_t> program;
};

// Reads a game file and takes out the game: the entry named entry, or with entry empty the one program
// that may be the game. Failures are told with its name.
OpenedGame OpenGame(const std::string& game, FileAccess access, const std::string& entry);

// Reads and decodes a game file (see OpenGame); failures are told with its name.
DecodedProgram ReadGame(const std::string& game, FileAccess access, const std::string& entry);

// The bytes of the whole game file with program put back as the game (ContainerWithGame); failures
// are told with the name of the file read.
std::vector<std::uint8_t> WithGame(const std::string& game, const OpenedGame& opened,
                                   std::span<const std::uint8_t> program);

// The lock that a command holds on a game file from before it reads it until it has written it back,
// so that two commands changing one game take turns (see FileLock.h); failures are told with its name.
// Standard output ("-") is no file and takes no lock.
std::unique_ptr<FileLock> LockGame(const std::string& game);

} // namespace zq::cli
