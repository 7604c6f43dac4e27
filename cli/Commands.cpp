#include "cli/Commands.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>

#include "cli/GameFile.h"
#include "cli/LevelTextReader.h"
#include "cli/LevelTextWriter.h"
#include "cli/ShippedData.h"
#include "level/LevelDocument.h"
#include "level/ProgramFile.h"
#include "platform/BinaryFile.h"
#include "view/Playfield.h"
#include "view/Tiles.h"

namespace zq::cli {
namespace {

// Runs one step on a file and tells its failure with the file's name.
template <typename Step>
auto ForFile(const std::string& name, Step step) -> decltype(step())
{
    try {
        return step();
    } catch (const Failure& failure) {
        throw CommandFailure(name + ": " + failure.what());
    }
}

DecodedProgram ReadGame(const std::string& game, FileAccess access)
{
    return ForFile(game, [&] { return DecodeProgram(ReadWholeFile(game, access)); });
}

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
    if (command.output.empty())
        out << text;
    else
        ForFile(command.output, [&] { WriteWholeFile(command.output, AsBytes(text)); });
}

void Import(const Command& command)
{
    // Written in place, the game file is opened the way the editor's load opens it.
    const bool inPlace = command.output.empty();
    const DecodedProgram game = ReadGame(command.game, inPlace ? FileAccess::ForUpdate : FileAccess::ReadOnly);
    const std::string textName = command.text == "-" ? "standard input" : command.text;
    const std::vector<std::uint8_t> textBytes = ForFile(textName, [&] {
        return command.text == "-" ? ReadStandardInput() : ReadWholeFile(command.text, FileAccess::ReadOnly);
    });
    const std::string_view text(reinterpret_cast<const char*>(textBytes.data()), textBytes.size());
    const DecodedProgram imported = ForFile(textName, [&] { return ReadLevelText(text, game.levels); });
    const auto bytes = EncodeProgram(imported.levels, imported.unlimitedLives);
    const std::string& target = inPlace ? command.game : command.output;
    ForFile(target, [&] { WriteWholeFile(target, bytes); });
}

void Lives(const Command& command)
{
    std::vector<std::uint8_t> bytes =
        ForFile(command.game, [&] { return ReadWholeFile(command.game, FileAccess::ForUpdate); });
    const DecodedProgram game = ForFile(command.game, [&] { return DecodeProgram(bytes); });
    // Only the patch changes: the rest of the file keeps every byte, also those the editor's save
    // would normalise.
    const auto encoded = EncodeProgram(game.levels, command.unlimitedLives);
    std::copy_n(encoded.begin() + LivesPatchOffset, 3, bytes.begin() + LivesPatchOffset);
    ForFile(command.game, [&] { WriteWholeFile(command.game, bytes); });
}

// A tile folder that is missing, no folder or closed to the user fails as a folder, before any of its
// tiles is tried.
void CheckTileFolder(const std::string& folder)
{
    struct stat status {};
    int error = 0;
    if (::stat(folder.c_str(), &status) != 0)
        error = errno;
    else if (!S_ISDIR(status.st_mode))
        error = ENOTDIR;
    else if (::access(folder.c_str(), X_OK) != 0)
        error = errno;
    if (error != 0)
        throw MakeInOutError(error, FileOperation::OpenExisting, folder);
}

// Draws the level as the editor shows it after a load, with a document and tiles of its own.
void Render(const Command& command)
{
    DecodedProgram game = ReadGame(command.game, FileAccess::ReadOnly);
    const std::string folder = command.tilesFolder.empty() ? ShippedDataFolder() : command.tilesFolder;
    TileSet tiles;
    ForFile(folder, [&] {
        CheckTileFolder(folder);
        LoadTiles(tiles, QFile::decodeName(QByteArray::fromStdString(folder)));
    });
    LevelDocument document;
    document.ReplaceLevelSet(std::move(game.levels), game.unlimitedLives, command.game);
    document.SetCurrentLevel(command.level);
    PlayfieldSurface playfield(tiles);
    DrawFrame(playfield);
    DrawLevel(playfield, document);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!playfield.Picture().save(&buffer, "PNG"))
        throw CommandFailure(command.output + ": the picture could not be encoded as PNG");
    ForFile(command.output, [&] {
        WriteWholeFile(command.output, AsBytes(std::string_view(png.constData(), static_cast<std::size_t>(png.size()))));
    });
}

} // namespace

void RunCommand(const Command& command, std::ostream& out)
{
    switch (command.kind) {
    case CommandKind::Show: return Show(command, out);
    case CommandKind::Export: return Export(command, out);
    case CommandKind::Import: return Import(command);
    case CommandKind::Render: return Render(command);
    case CommandKind::Lives: return Lives(command);
    }
}

} // namespace zq::cli
