#include "cli/Commands.h"

#include <algorithm>

#include "cli/CommandOutput.h"
#include "cli/FileSteps.h"
#include "cli/GameFile.h"
#include "cli/LevelCommands.h"
#include "cli/LevelDiff.h"
#include "cli/LevelPicture.h"
#include "cli/LevelSheet.h"
#include "level/LevelTextReader.h"
#include "level/LevelTextWriter.h"
#include "level/MessageText.h"
#include "cli/SameFile.h"
#include "level/ProgramFile.h"

namespace zq::cli {
namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void Show(const Command& command, std::ostream& out)
{
    const DecodedProgram game = ReadGame(command.game, FileAccess::ReadOnly);
    const int first = command.level ? command.level : 1;
    const int last = command.level ? command.level : LevelCount;
    out << WriteLevelText(game.levels, game.unlimitedLives, first, last);
}

void Export(const Command& command, std::ostream& out)
{
    const DecodedProgram game = ReadGame(command.game, FileAccess::ReadOnly);
    const std::string text = WriteExportText(game.levels, game.unlimitedLives);
    if (command.output.empty()) {
        out << text;
        return;
    }
    RefuseOutputOverInput(command.output, {command.game});
    CommandOutput output(command.output, OutputContent::Text);
    output.Write(AsBytes(text));
}

void Import(const Command& command)
{
    // Written in place, the game file is opened the way the editor's load opens it.
    const bool inPlace = command.output.empty();
    const std::string& target = inPlace ? command.game : command.output;
    const FileLock lock = LockGame(target);
    const DecodedProgram game = ReadGame(command.game, inPlace ? FileAccess::ForUpdate : FileAccess::ReadOnly);
    const bool fromStandardInput = command.text == StandardStreamArgument;
    if (inPlace)
        RefuseOutputOverInput(target, fromStandardInput ? std::vector<std::string>{} : std::vector{command.text});
    else
        RefuseOutputOverInput(target, fromStandardInput ? std::vector{command.game} : std::vector{command.game, command.text});
    if (fromStandardInput)
        RefuseOutputOverStandardInput(target);
    CommandOutput output(target, OutputContent::GameFile);
    const std::string textName = fromStandardInput ? "standard input" : command.text;
    const std::vector<std::uint8_t> textBytes = ForFile(textName, [&] {
        return fromStandardInput ? ReadStandardInput(MaxLevelTextBytes)
                                 : ReadWholeFile(command.text, FileAccess::ReadOnly, MaxLevelTextBytes);
    });
    const std::string_view text(reinterpret_cast<const char*>(textBytes.data()), textBytes.size());
    const DecodedProgram imported = ForFile(textName, [&] { return ReadLevelText(text, game.levels); });
    const auto bytes = EncodeProgram(imported.levels, imported.unlimitedLives);
    output.Write(bytes);
}

void Lives(const Command& command)
{
    const FileLock lock = LockGame(command.game);
    std::vector<std::uint8_t> bytes =
        ForFile(command.game, [&] { return ReadWholeFile(command.game, FileAccess::ForUpdate, MaxProgramFileBytes); });
    const DecodedProgram game = ForFile(command.game, [&] { return DecodeProgram(bytes); });
    // Only the patch changes: the rest of the file keeps every byte, also those the editor's save
    // would normalise.
    const auto encoded = EncodeProgram(game.levels, command.unlimitedLives);
    // A patch already so leaves the file alone, as copy, move and insert leave levels that stay the same.
    if (std::equal(encoded.begin() + LivesPatchOffset, encoded.begin() + LivesPatchOffset + 3,
                   bytes.begin() + LivesPatchOffset))
        return;
    std::copy_n(encoded.begin() + LivesPatchOffset, 3, bytes.begin() + LivesPatchOffset);
    ForFile(command.game, [&] { WriteWholeFile(command.game, bytes); });
}

void Render(const Command& command)
{
    RefuseOutputOverInput(command.output, PictureInputs(command));
    CommandOutput output(command.output, OutputContent::Picture);
    const DecodedProgram game = ReadGame(command.game, FileAccess::ReadOnly);
    const TileSet tiles = LoadTilesFrom(command.tilesFolder);
    WritePicture(DrawLevelPicture(tiles, game.levels, command.level), output);
}

} // namespace

int RunCommand(const Command& command, std::ostream& out)
{
    switch (command.kind) {
    case CommandKind::Show: Show(command, out); break;
    case CommandKind::Export: Export(command, out); break;
    case CommandKind::Import: Import(command); break;
    case CommandKind::Render: Render(command); break;
    case CommandKind::Lives: Lives(command); break;
    case CommandKind::Copy: CopyLevelCommand(command); break;
    case CommandKind::Move: MoveLevelCommand(command); break;
    case CommandKind::Insert: InsertLevelCommand(command); break;
    case CommandKind::Diff: return DiffCommand(command, out);
    case CommandKind::Sheet: SheetCommand(command); break;
    }
    return 0;
}

int FailureExitStatus(CommandKind kind)
{
    return kind == CommandKind::Diff ? DiffTrouble : 1;
}

} // namespace zq::cli
