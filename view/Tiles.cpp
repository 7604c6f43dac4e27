#include "view/Tiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include "platform/Failure.h"
#include "view/BitmapCheck.h"

namespace zq {

const std::array<const char*, TileCount> TileFileNames = {
    "URES.BMP", "SZURKE.BMP", "SARGA.BMP", "ZOLD.BMP", "PIROS.BMP", "KEK.BMP", "ALFAL.BMP",
};

namespace {

// No bitmap within MaxBitmapSide comes near this; a larger file is not read into memory.
constexpr qint64 MaxBitmapFileBytes = 96 * 1024 * 1024;

QImage BlankTile()
{
    QImage tile(TileWidth, TileHeight, QImage::Format_RGB32);
    tile.fill(Qt::white);
    return tile;
}

// Reads the bitmap file at path; a failure to open it names the file as shownName.
QImage LoadBitmapFileAt(const QString& path, const QString& shownName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("Cannot open file " + shownName.toStdString());
    if (file.size() > MaxBitmapFileBytes) throw Failure("Bitmap image is not valid");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw Failure("Stream read error");
    return DecodeBitmap(bytes);
}

} // namespace

void LoadTiles(TileSet& tiles, const QString& folder)
{
    for (QImage& tile : tiles) tile = BlankTile();
    const QDir tileFolder(folder);
    for (int index = 0; index < TileCount; ++index) {
        const QString name = QString::fromLatin1(TileFileNames[index]);
        tiles[index] = LoadBitmapFileAt(tileFolder.filePath(name), name);
    }
}

QImage LoadBitmapFile(const QString& fileName)
{
    return LoadBitmapFileAt(fileName, fileName);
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
