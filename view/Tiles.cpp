#include "view/Tiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <optional>

#include "platform/BinaryFile.h"
#include "view/BitmapDecoding.h"

namespace zq {

const std::array<const char*, TileCount> TileFileNames = {
    "URES.BMP", "SZURKE.BMP", "SARGA.BMP", "ZOLD.BMP", "PIROS.BMP", "KEK.BMP", "ALFAL.BMP",
};

std::array<QImage, TileCount> Tiles;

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

} // namespace

void LoadTiles()
{
    for (QImage& tile : Tiles) tile = BlankTile();
    for (int index = 0; index < TileCount; ++index)
        Tiles[index] = LoadBitmapFile(QString::fromLatin1(TileFileNames[index]));
}

BitmapFileFailure::BitmapFileFailure(const QString& fileName, const std::string& message)
    : Failure(message), fileName_(fileName)
{
}

QImage LoadBitmapFile(const QString& fileName)
{
    // A device or a pipe is not opened: it might never end.
    std::optional<BinaryFile> file;
    try {
        file.emplace(BinaryFile::OpenForReading(QFile::encodeName(fileName).toStdString()));
    } catch (const InOutError&) {
        throw BitmapFileFailure(fileName, "Cannot open file " + fileName.toStdString());
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = file->ReadToEnd(MaxBitmapFileBytes);
    } catch (const InOutError& failure) {
        throw BitmapFileFailure(fileName, failure.Code() == ioFileTooLarge ? "Bitmap image is not valid"
                                                                           : "Stream read error");
    }
    try {
        return DecodeBitmap(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    } catch (const Failure& failure) {
        throw BitmapFileFailure(fileName, failure.what());
    }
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
