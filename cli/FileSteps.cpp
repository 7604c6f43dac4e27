#include "cli/FileSteps.h"

namespace zq::cli {

DecodedProgram ReadGame(const std::string& game, FileAccess access)
{
    return ForFile(game, [&] { return DecodeProgram(ReadWholeFile(game, access, MaxProgramFileBytes)); });
}

} // namespace zq::cli
