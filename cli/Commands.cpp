#include "cli/Commands.h"

#include <algorithm>
#include <optional>

#include "cli/CommandOutput.h"
#include "cli/FileSteps.h"
#include "cli/GameFileCommands.h"
#include "cli/GameFile.h"
#include "cli/LevelCommands.h"
#include "cli/LevelDiff.h"
#include "cli/LevelPicture.h"
#include "picture/PlayfieldPicture.h"
#include "cli/LevelSheet.h"
#include "level/LevelTextReader.h"
#include "level/LevelTextWriter.h"
#include "level/MessageText.h"
#include "cli/SameFile.h"
#include "level/ProgramFile.h"
#include "level/TestPlayCopy.h"

namespace zq::cli {
namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void Show(const Command& command, std::ostream& out)
{
    RefuseOutputOverInput(StandardStreamArgument, {command.game});
    const DecodedProgram game = ReadGame(command.game, FileAccess::ReadOnly, command.entry);
    const int first = command.level ? command.level : 1;
    const int last = command.level ? command.level : LevelCount;
    out << WriteLevelText(game.levels, game.unlimitedLives, first, last);
}

void Export(const Command& command, std::ostream& out)
{
    const std::string& target = command.output.empty() ? StandardStreamArgument : command.output;
    RefuseOutputOverInput(target, {command.game});
    // An output that cannot be written is refused before the game is read.
    std::optional<CommandOutput> output;
    if (!command.output.empty())
        output.emplace(command.output, OutputContent::Text);
    const DecodedProgram game = ReadGame(command.game, FileAccess::ReadOnly, command.entry);
    const std::string text = WriteExportText(game.levels, game.unlimitedLives);
    if (!output) {
        out << text;
        return;
    }
    output->Write(AsBytes(text));
}

void Import(const Command& command)
{
    // Written in place, the game file is opened the way the editor's load opens it.
    const bool inPlace = command.output.empty();
    const std::string& target = inPlace ? command.game : command.output;
    const auto lock = LockGame(target);
    const bool fromStandardInput = command.text == StandardStreamArgument;
    if (inPlace)
        RefuseOutputOverInput(target, fromStandardInput ? std::vector<std::string>{} : std::vector{command.text});
    else
        RefuseOutputOverInput(target, fromStandardInput ? std::vector{command.game} : std::vector{command.game, command.text});
    if (fromStandardInput)
        RefuseOutputOverStandardInput(target);
    // An output that cannot be written is refused before the game is read.
    CommandOutput output(target, OutputContent::GameFile);
    const OpenedGame opened = OpenGame(command.game, inPlace ? FileAccess::ForUpdate : FileAccess::ReadOnly, command.entry);
    const DecodedProgram game = ForFile(command.game, [&] { return DecodeProgram(opened.program); });
    const std::string textName = fromStandardInput ? "standard input" : command.text;
    const std::vector<std::uint8_t> textBytes = ForFile(textName, [&] {
        return fromStandardInput ? ReadStandardInput(MaxLevelTextBytes)
                                 : ReadWholeFile(command.text, FileAccess::ReadOnly, MaxLevelTextBytes);
    });
    const std::string_view text(reinterpret_cast<const char*>(textBytes.data()), textBytes.size());
    const DecodedProgram imported = ForFile(textName, [&] { return ReadLevelText(text, game.levels); });
    // Inside a disk image or PC64 file the game goes back into its own place, the rest kept.
    output.Write(WithGame(command.game, opened, EncodeProgram(imported.levels, imported.unlimitedLives)));
}

void Lives(const Command& command)
{
    const auto lock = LockGame(command.game);
    const OpenedGame opened = OpenGame(command.game, FileAccess::ForUpdate, command.entry);
    std::vector<std::uint8_t> bytes = opened.program;
    const DecodedProgram game = ForFile(command.game, [&] { return DecodeProgram(bytes); });
    // Only the patch changes: the rest of the file keeps every byte, also those the editor's save
    // would normalise.
    const auto encoded = EncodeProgram(game.levels, command.unlimitedLives);
    // A patch already so leaves the file alone, as copy, move and insert leave levels that stay the same.
    if (std::equal(encoded.begin() + LivesPatchOffset, encoded.begin() + LivesPatchOffset + 3,
                   bytes.begin() + LivesPatchOffset))
        return;
    std::copy_n(encoded.begin() + LivesPatchOffset, 3, bytes.begin() + LivesPatchOffset);
    const auto file = WithGame(command.game, opened, bytes);
    ForFile(command.game, [&] { WriteWholeFile(command.game, file); });
}

void Render(const Command& command)
{
    RefuseOutputOverInput(command.output, PictureInputs(command));
    CommandOutput output(command.output, OutputContent::Picture);
    const DecodedProgram game = ReadGame(command.game, FileAccess::ReadOnly, command.entry);
    const TilePictures tiles = LoadTilesFrom(command.tilesFolder);
    WritePicture(DrawLevelPicture(ViewsOf(tiles), game.levels, command.level), output);
}

// The copy that the editor's test play starts, for a script to hand to an emulator: written as the
// editor writes it, from the game file as it is.
void TestCopy(const Command& command)
{
    const auto lock = LockGame(command.output);
    RefuseOutputOverInput(command.output, {command.game});
    CommandOutput output(command.output, OutputContent::GameFile);
    const DecodedProgram game = ReadGame(command.game, FileAccess::ReadOnly, command.entry);
    const bool unlimitedLives = command.copyLives.value_or(game.unlimitedLives);
    output.Write(EncodeTestPlayCopy(game.levels, unlimitedLives, command.level));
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
    case CommandKind::TestCopy: TestCopy(command); break;
    case CommandKind::List: ListCommand(command, out); break;
    case CommandKind::Check: return CheckCommand(command, out);
    }
    return 0;
}

int FailureExitStatus(CommandKind kind)
{
    return kind == CommandKind::Diff || kind == CommandKind::Check ? DiffTrouble : 1;
}

} // namespace zq::cli
