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
QImage LoadBitmapFileAt(const std::string& path, const QString& shownName)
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
        return DecodeBitmap(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    } catch (const Failure& failure) {
        throw BitmapFileFailure(path, failure.what());
    }
}

} // namespace

BitmapFileFailure::BitmapFileFailure(const std::string& path, const std::string& message)
    : Failure(message), path_(path)
{
}

void LoadTiles(TileSet& tiles, const std::string& folder)
{
    for (QImage& tile : tiles) tile = BlankTile();
    for (int index = 0; index < TileCount; ++index)
        tiles[index] = LoadBitmapFileAt(folder + "/" + TileFileNames[index], QString::fromLatin1(TileFileNames[index]));
}

QImage LoadBitmapFile(const QString& fileName)
{
    return LoadBitmapFileAt(QFile::encodeName(fileName).toStdString(), fileName);
}

QImage DecodeBitmap(const QByteArray& bytes)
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
    QImage image = reader.read();
    if (image.isNull()) throw Failure("Bitmap image is not valid");
    // Tiles are drawn opaque: a bitmap's alpha channel, if it has one, plays no part.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace zq
