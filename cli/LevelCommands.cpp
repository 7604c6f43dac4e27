#include "cli/LevelCommands.h"

#include <algorithm>

#include "cli/FileSteps.h"
#include "level/LevelBytes.h"
#include "level/LevelOperations.h"

namespace zq::cli {
namespace {

// A game file as read, so that only the levels a command changes are written anew.
struct GameBytes {
    OpenedGame opened;
    std::vector<std::uint8_t> bytes;
    LevelSet levels;
};

// Read for writing back: opened the way the editor's load opens a file, so that a game that may not be
// written is refused before anything else happens.
GameBytes ReadGameForUpdate(const std::string& game, const std::string& entry)
{
    GameBytes read;
    read.opened = OpenGame(game, FileAccess::ForUpdate, entry);
    read.bytes = read.opened.program;
    read.levels = ForFile(game, [&] { return DecodeProgram(read.bytes).levels; });
    return read;
}

// Writes levels first to last back into the game with the safe save; every other byte, the lives patch
// and the bytes past the level area included, stays as it was. When the levels are as they were, the
// file is left alone.
void WriteLevels(const std::string& game, GameBytes& read, const LevelSet& levels, int first, int last)
{
    if (levels == read.levels)
        return;
    PutLevelBytes(read.bytes, levels, first, last);
    const auto file = WithGame(game, read.opened, read.bytes);
    ForFile(game, [&] { WriteWholeFile(game, file); });
}

} // namespace

void CopyLevelCommand(const Command& command)
{
    const auto lock = LockGame(command.secondGame);
    const LevelSet source = ReadGame(command.game, FileAccess::ReadOnly, command.entry).levels;
    GameBytes target = ReadGameForUpdate(command.secondGame, command.entry);
    LevelSet levels = target.levels;
    CopyLevel(source, command.level, levels, command.secondLevel);
    WriteLevels(command.secondGame, target, levels, command.secondLevel, command.secondLevel);
}

void MoveLevelCommand(const Command& command)
{
    const auto lock = LockGame(command.game);
    GameBytes game = ReadGameForUpdate(command.game, command.entry);
    LevelSet levels = game.levels;
    MoveLevel(levels, command.level, command.secondLevel);
    WriteLevels(command.game, game, levels, std::min(command.level, command.secondLevel),
                std::max(command.level, command.secondLevel));
}

void InsertLevelCommand(const Command& command)
{
    const auto lock = LockGame(command.game);
    GameBytes game = ReadGameForUpdate(command.game, command.entry);
    LevelSet levels = game.levels;
    InsertEmptyLevel(levels, command.level);
    WriteLevels(command.game, game, levels, command.level, LevelCount);
}

} // namespace zq::cli
