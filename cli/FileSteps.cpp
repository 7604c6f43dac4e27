/*
 * Reads, decodes and locks games inside ForFile, so that a failure carries the file's name.
 */
#include "cli/FileSteps.h"

namespace zq::cli {

DecodedProgram ReadGame(const std::string& game, FileAccess access)
{
    return ForFile(game, [&] { return DecodeProgram(ReadWholeFile(game, access, MaxProgramFileBytes)); });
}

FileLock LockGame(const std::string& game)
{
    return ForFile(game, [&] { return FileLock(game); });
}

} // namespace zq::cli
