/*
 * Carries a game file from disk to decoded levels and back to bytes, with the steps run in ForFile
 * so that a failure names the file. The container and index that OpenGame finds are what WithGame
 * needs later to put a changed program back in its place.
 */
#include "cli/FileSteps.h"

namespace zq::cli {

OpenedGame OpenGame(const std::string& game, FileAccess access, const std::string& entry)
{
    return ForFile(game, [&] {
        OpenedGame opened;
        opened.container = ReadGameContainer(game, ReadWholeFile(game, access, MaxGameFileBytes), !entry.empty());
        opened.index = GameEntryIndex(opened.container, entry);
        opened.program = GameProgram(opened.container, opened.index);
        return opened;
    });
}

DecodedProgram ReadGame(const std::string& game, FileAccess access, const std::string& entry)
{
    const OpenedGame opened = OpenGame(game, access, entry);
    // A failure from OpenGame already carries the name; only the decoding still needs wrapping
    // here.
    return ForFile(game, [&] { return DecodeProgram(opened.program); });
}

std::vector<std::uint8_t> WithGame(const std::string& game, const OpenedGame& opened,
                                   std::span<const std::uint8_t> program)
{
    return ForFile(game, [&] { return ContainerWithGame(opened.container, opened.index, program); });
}

std::unique_ptr<FileLock> LockGame(const std::string& game)
{
    // Standard output is no file to lock: "-" names none.
    if (game == StandardStreamArgument)
        return nullptr;
    return ForFile(game, [&] { return std::make_unique<FileLock>(game); });
}

} // namespace zq::cli
