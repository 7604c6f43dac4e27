/*
 * Loads the tiles a picture is drawn with and writes the finished picture out as PNG. An empty
 * folder name means the shipped data folder, both when the tiles are loaded and when PictureInputs
 * lists the files that the output must not overwrite. Load failures are named after the folder or
 * the tile, encoding failures after the output.
 */
#include "cli/LevelPicture.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/FileSteps.h"
#include "level/MessageText.h"
#include "cli/ShippedData.h"
#include "level/LevelDocument.h"
#include "platform/BinaryFile.h"
#include "picture/PngFile.h"

namespace zq::cli {
namespace {

// The largest tile a picture command draws: eight times the size of a tile each way. The editor takes
// larger ones, but seven of the largest pictures a bitmap may hold would take half a gigabyte here.
constexpr int LargestTileWidth = 8 * TileWidth;
constexpr int LargestTileHeight = 8 * TileHeight;

void CheckTileFolder(const std::string& folder)
{
    struct stat status {};
    // stat succeeds on a plain file too and gives no errno for it, so ENOTDIR is put in by hand;
    // X_OK on a folder asks for the right to reach the files in it.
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

std::string TileFolder(const std::string& folder)
{
    return folder.empty() ? ShippedDataFolder() : folder;
}

} // namespace

std::vector<std::string> PictureInputs(const Command& command)
{
    std::vector<std::string> inputs{command.game};
    for (int index = 0; index < TileCount; ++index)
        inputs.push_back(TilePath(TileFolder(command.tilesFolder), index));
    return inputs;
}

TilePictures LoadTilesFrom(const std::string& folder)
{
    const std::string tileFolder = TileFolder(folder);
    TilePictures tiles;
    ForFile(tileFolder, [&] {
        CheckTileFolder(tileFolder);
        try {
            ReadTiles(tiles, tileFolder, LargestTileWidth, LargestTileHeight);
        } catch (const BitmapFileFailure& failure) {
            // ForFile passes a CommandFailure on unchanged, so the message starts with the tile's
            // file and not with the folder.
            throw CommandFailure(PrintableFileName(failure.Path()) + ": " + failure.what());
        }
    });
    return tiles;
}

namespace {

template <typename Encoding>
void WriteAsPng(bool noMemory, const Encoding& encode, CommandOutput& output)
{
    if (noMemory)
        throw CommandFailure(output.Name() + ": Not enough memory for the picture");
    // Encoded whole in memory first, so that a failed encoding never reaches output.Write.
    std::vector<std::uint8_t> png;
    try {
        png = encode();
    } catch (const std::bad_alloc&) {
        throw CommandFailure(output.Name() + ": Not enough memory for the picture");
    } catch (const Failure&) {
        throw CommandFailure(output.Name() + ": the picture could not be encoded as PNG");
    }
    output.Write(png);
}

} // namespace

void WritePicture(const PixelBuffer& picture, CommandOutput& output)
{
    WriteAsPng(picture.IsNull(), [&] { return EncodePng(picture.View()); }, output);
}

void WritePicture(const PalettePicture& picture, CommandOutput& output)
{
    WriteAsPng(picture.IsNull(), [&] { return EncodePng(picture); }, output);
}

} // namespace zq::cli
