#include "picture/Tiles.h"

#include <optional>
#include <vector>

#include "picture/BitmapDecoding.h"
#include "platform/BinaryFile.h"

namespace zq {

const std::array<const char*, TileCount> TileFileNames = {
    "URES.BMP", "SZURKE.BMP", "SARGA.BMP", "ZOLD.BMP", "PIROS.BMP", "KEK.BMP", "ALFAL.BMP",
};

namespace {

// A tile is 28 by 16 pixels, under 2 KB even at 32 bits a pixel; a megabyte leaves room for larger
// pictures. A longer file is not read to its end.
constexpr std::size_t MaxBitmapFileBytes = 1024 * 1024;

} // namespace

std::string TilePath(const std::string& folder, int index)
{
    return folder + (folder.ends_with('/') ? "" : "/") + TileFileNames[index];
}

TileViews ViewsOf(const TilePictures& tiles)
{
    TileViews views;
    for (int index = 0; index < TileCount; ++index) views[index] = tiles[index].View();
    return views;
}

PixelBuffer BlankTile()
{
    return PixelBuffer(TileWidth, TileHeight, White);
}

BitmapFileFailure::BitmapFileFailure(const std::string& path, const std::string& message)
    : Failure(message), path_(path)
{
}

PixelBuffer ReadBitmapFile(const std::string& path, const std::string& shownName, int largestWidth, int largestHeight)
{
    // A device or a pipe is not opened: it might never end.
    std::optional<BinaryFile> file;
    try {
        file.emplace(BinaryFile::OpenForReading(path));
    } catch (const InOutError&) {
        throw BitmapFileFailure(path, "Cannot open file " + shownName);
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = file->ReadToEnd(MaxBitmapFileBytes);
    } catch (const InOutError& failure) {
        throw BitmapFileFailure(path, failure.Code() == ioFileTooLarge ? "Bitmap image is not valid"
                                                                       : "Stream read error");
    }
    try {
        return ReadBitmap(bytes, largestWidth, largestHeight);
    } catch (const Failure& failure) {
        throw BitmapFileFailure(path, failure.what());
    }
}

void ReadTiles(TilePictures& tiles, const std::string& folder, int largestWidth, int largestHeight)
{
    for (PixelBuffer& tile : tiles) tile = BlankTile();
    for (int index = 0; index < TileCount; ++index)
        tiles[index] = ReadBitmapFile(TilePath(folder, index), TileFileNames[index], largestWidth, largestHeight);
}

} // namespace zq
