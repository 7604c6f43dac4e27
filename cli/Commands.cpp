#include "cli/Commands.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>

#include "cli/GameFile.h"
#include "cli/LevelTextReader.h"
#include "cli/LevelTextWriter.h"
#include "cli/MessageText.h"
#include "cli/SameFile.h"
#include "cli/ShippedData.h"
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
    } catch (const CommandFailure&) {
        throw;
    } catch (const Failure& failure) {
        throw CommandFailure(PrintableFileName(name) + ": " + FailureMessage(failure));
    }
}

DecodedProgram ReadGame(const std::string& game, FileAccess access)
{
    return ForFile(game, [&] { return DecodeProgram(ReadWholeFile(game, access, MaxProgramFileBytes)); });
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
    if (command.output.empty()) {
        out << text;
        return;
    }
    RefuseOutputOverInput(command.output, {command.game});
    ForFile(command.output, [&] { WriteWholeFile(command.output, AsBytes(text)); });
}

void Import(const Command& command)
{
    // Written in place, the game file is opened the way the editor's load opens it.
    const bool inPlace = command.output.empty();
    const DecodedProgram game = ReadGame(command.game, inPlace ? FileAccess::ForUpdate : FileAccess::ReadOnly);
    const bool fromStandardInput = command.text == "-";
    const std::string& target = inPlace ? command.game : command.output;
    if (inPlace)
        RefuseOutputOverInput(target, fromStandardInput ? std::vector<std::string>{} : std::vector{command.text});
    else
        RefuseOutputOverInput(target, fromStandardInput ? std::vector{command.game} : std::vector{command.game, command.text});
    const std::string textName = fromStandardInput ? "standard input" : command.text;
    const std::vector<std::uint8_t> textBytes = ForFile(textName, [&] {
        return fromStandardInput ? ReadStandardInput(MaxLevelTextBytes)
                                 : ReadWholeFile(command.text, FileAccess::ReadOnly, MaxLevelTextBytes);
    });
    const std::string_view text(reinterpret_cast<const char*>(textBytes.data()), textBytes.size());
    const DecodedProgram imported = ForFile(textName, [&] { return ReadLevelText(text, game.levels); });
    const auto bytes = EncodeProgram(imported.levels, imported.unlimitedLives);
    ForFile(target, [&] { WriteWholeFile(target, bytes); });
}

void Lives(const Command& command)
{
    std::vector<std::uint8_t> bytes =
        ForFile(command.game, [&] { return ReadWholeFile(command.game, FileAccess::ForUpdate, MaxProgramFileBytes); });
    const DecodedProgram game = ForFile(command.game, [&] { return DecodeProgram(bytes); });
    // Only the patch changes: the rest of the file keeps every byte, also those the editor's save
    // would normalise.
    const auto encoded = EncodeProgram(game.levels, command.unlimitedLives);
    std::copy_n(encoded.begin() + LivesPatchOffset, 3, bytes.begin() + LivesPatchOffset);
    ForFile(command.game, [&] { WriteWholeFile(command.game, bytes); });
}

// Loads the tiles with the editor's own routine, which reads them from the current directory.
void LoadTilesFrom(const std::string& folder)
{
    const int home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (home < 0)
        throw MakeInOutError(errno, FileOperation::OpenExisting, ".");
    if (::chdir(folder.c_str()) != 0) {
        const int error = errno;
        ::close(home);
        throw MakeInOutError(error, FileOperation::OpenExisting, folder);
    }
    struct ReturnHome {
        int fd;
        ~ReturnHome()
        {
            [[maybe_unused]] const int ignored = ::fchdir(fd);
            ::close(fd);
        }
    } returnHome{home};
    LoadTiles();
}

// The tile files of a folder, for the same-file check.
std::vector<std::string> TileFilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    for (const char* name : TileFileNames)
        files.push_back(folder + "/" + name);
    return files;
}

void Render(const Command& command)
{
    const std::string tiles = command.tilesFolder.empty() ? ShippedDataFolder() : command.tilesFolder;
    std::vector<std::string> inputs = TileFilesIn(tiles);
    inputs.push_back(command.game);
    RefuseOutputOverInput(command.output, inputs);
    const DecodedProgram game = ReadGame(command.game, FileAccess::ReadOnly);
    ForFile(tiles, [&] {
        try {
            LoadTilesFrom(tiles);
        } catch (const BitmapFileFailure& failure) {
            // The failing tile itself, within its folder when it was opened by its bare name.
            const std::string tile = QFile::encodeName(failure.FileName()).toStdString();
            const std::string path = tile.find('/') == std::string::npos ? tiles + "/" + tile : tile;
            throw CommandFailure(PrintableFileName(path) + ": " + failure.what());
        }
    });
    Levels = game.levels;
    CurrentLevel = static_cast<std::uint8_t>(command.level);
    Playfield.Clear();
    DrawFrame();
    DrawLevel();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!Playfield.Picture().save(&buffer, "PNG"))
        throw CommandFailure(PrintableFileName(command.output) + ": the picture could not be encoded as PNG");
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
