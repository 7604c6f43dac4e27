/*
 * Carries pictures from the decoder's buffers into QImages and lends the pixels of QImages to the
 * drawing routines. Loading and decoding end in ImageOf, which hands over the buffer; PixelsOf and
 * TilePixels go the other way and give out pointers into images that must stay alive meanwhile.
 */
#include "view/Tiles.h"

#include <QFile>
#include <vector>

#include "picture/BitmapDecoding.h"

namespace zq {

void LoadTiles(TileSet& tiles, const std::string& folder, QSize largest)
{
    // The tiles read before a failure are kept, as ReadTiles keeps them.
    TilePictures pictures;
    // Moves the pictures out, so it runs once a load, on either path. An exception of another type
    // leaves the caller's tiles as they were.
    const auto takeOver = [&] {
        for (int index = 0; index < TileCount; ++index) tiles[index] = ImageOf(std::move(pictures[index]));
    };
    try {
        ReadTiles(pictures, folder, largest.width(), largest.height());
    } catch (const BitmapFileFailure&) {
        takeOver();
        throw;
    }
    takeOver();
}

QImage LoadBitmapFile(const QString& fileName)
{
    return ImageOf(ReadBitmapFile(QFile::encodeName(fileName).toStdString(), fileName.toStdString()));
}

QImage DecodeBitmap(const QByteArray& bytes, QSize largest)
{
    return ImageOf(ReadBitmap(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())),
                              largest.width(), largest.height()));
}

QImage ImageOf(PixelBuffer&& picture)
{
    if (picture.IsNull())
        return QImage();
    const int width = picture.Width();
    const int height = picture.Height();
    // On the heap because the image only borrows the memory: the cleanup function deletes the
    // vector when the last image sharing it goes.
    auto* pixels = new std::vector<Pixel>(std::move(picture.Pixels()));
    return QImage(reinterpret_cast<uchar*>(pixels->data()), width, height, width * static_cast<int>(sizeof(Pixel)),
                  QImage::Format_RGB32, [](void* kept) { delete static_cast<std::vector<Pixel>*>(kept); }, pixels);
}

PixelSpan PixelsOf(QImage& image)
{
    // The last value is the row length in pixels, not bytes.
    return {reinterpret_cast<Pixel*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / static_cast<qsizetype>(sizeof(Pixel)))};
}

// The view points into image or into kept, so whichever it uses must outlive it unchanged.
// Premultiplying scales each colour by its alpha, which equals laying it over black.
PixelView TilePixels::ViewOf(const QImage& image, QImage& kept)
{
    // Drawn opaque: what a see-through pixel would let show is black.
    const QImage& opaque =
        image.format() == QImage::Format_RGB32 ? image : (kept = image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return {reinterpret_cast<const Pixel*>(opaque.constBits()), opaque.width(), opaque.height(),
            static_cast<int>(opaque.bytesPerLine() / static_cast<qsizetype>(sizeof(Pixel)))};
}

TilePixels::TilePixels(const TileSet& tiles)
{
    // A tile that needs no conversion is viewed in place and its converted_ entry stays null, so
    // the tile set must outlive this object.
    for (int index = 0; index < TileCount; ++index) views_[index] = ViewOf(tiles[index], converted_[index]);
}

} // namespace zq
