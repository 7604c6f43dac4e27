#include "view/Tiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <optional>

#include "platform/BinaryFile.h"
#include "platform/Failure.h"
#include "view/BitmapCheck.h"

namespace zq {

const std::array<const char*, TileCount> TileFileNames = {
    "URES.BMP", "SZURKE.BMP", "SARGA.BMP", "ZOLD.BMP", "PIROS.BMP", "KEK.BMP", "ALFAL.BMP",
};

namespace {

// A tile is 28 by 16 pixels, under 2 KB even at 32 bits a pixel; a megabyte leaves room for larger
// pictures. A longer file is not read to its end.
constexpr std::size_t MaxBitmapFileBytes = 1024 * 1024;

QImage BlankTile()
{
    QImage tile(TileWidth, TileHeight, QImage::Format_RGB32);
    tile.fill(Qt::white);
    return tile;
}

// Reads the bitmap file at path (the file system's bytes); a failure tells the file as shownName.
QImage LoadBitmapFileAt(const std::string& path, const QString& shownName, QSize largest)
{
    // A device or a pipe is not opened: it might never end.
    std::optional<BinaryFile> file;
    try {
        file.emplace(BinaryFile::OpenForReading(path));
    } catch (const InOutError&) {
        throw BitmapFileFailure(path, "Cannot open file " + shownName.toStdString());
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = file->ReadToEnd(MaxBitmapFileBytes);
    } catch (const InOutError& failure) {
        throw BitmapFileFailure(path, failure.Code() == ioFileTooLarge ? "Bitmap image is not valid"
                                                                       : "Stream read error");
    }
    try {
        return DecodeBitmap(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
                            largest);
    } catch (const Failure& failure) {
        throw BitmapFileFailure(path, failure.what());
    }
}

} // namespace

BitmapFileFailure::BitmapFileFailure(const std::string& path, const std::string& message)
    : Failure(message), path_(path)
{
}

void LoadTiles(TileSet& tiles, const std::string& folder, QSize largest)
{
    for (QImage& tile : tiles) tile = BlankTile();
    for (int index = 0; index < TileCount; ++index)
        tiles[index] = LoadBitmapFileAt(TilePath(folder, index), QString::fromLatin1(TileFileNames[index]), largest);
}

std::string TilePath(const std::string& folder, int index)
{
    return folder + (folder.ends_with('/') ? "" : "/") + TileFileNames[index];
}

QImage LoadBitmapFile(const QString& fileName)
{
    return LoadBitmapFileAt(QFile::encodeName(fileName).toStdString(), fileName,
                            QSize(MaxBitmapSide, MaxBitmapSide));
}

QImage DecodeBitmap(const QByteArray& bytes, QSize largest)
{
    switch (CheckBitmapBytes(bytes)) {
    case BitmapCheck::NotABitmap: throw Failure("Bitmap image is not valid");
    case BitmapCheck::CutShort: throw Failure("Stream read error");
    case BitmapCheck::Complete: break;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    reader.setAutoTransform(false);
    // The size from the headers, before the picture takes its memory.
    const QSize size = reader.size();
    if (size.width() > largest.width() || size.height() > largest.height())
        throw Failure("Tile too large (" + std::to_string(size.width()) + " by " + std::to_string(size.height()) +
                      " pixels, at most " + std::to_string(largest.width()) + " by " +
                      std::to_string(largest.height()) + ")");
    QImage image = reader.read();
    if (image.isNull()) throw Failure("Bitmap image is not valid");
    // Tiles are drawn opaque: a bitmap's alpha channel, if it has one, plays no part.
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) throw Failure("Not enough memory for the picture");
    return image;
}

} // namespace zq
