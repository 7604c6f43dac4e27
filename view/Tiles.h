#pragma once
#include <array>
#include <string>
#include <QImage>
#include <QString>

#include "picture/PixelBuffer.h"
#include "picture/Tiles.h"

namespace zq {

// The seven tile pictures as the window toolkit's images, by index; each keeps the size of its file
// once loaded.
using TileSet = std::array<QImage, TileCount>;

// Makes the seven tiles blank (white, 28 by 16), then loads them from their files in folder, as
// ReadTiles does. A tile wider or taller than largest fails with "Tile too large (W by H pixels, at
// most ...)" before it is decoded.
void LoadTiles(TileSet& tiles, const std::string& folder, QSize largest = QSize(MaxBitmapSide, MaxBitmapSide));

// Reads one Windows bitmap file, with the failures of ReadBitmapFile.
QImage LoadBitmapFile(const QString& fileName);

// Reads a Windows bitmap from memory, with the failures of ReadBitmap.
QImage DecodeBitmap(const QByteArray& bytes, QSize largest = QSize(MaxBitmapSide, MaxBitmapSide));

// A picture as a 32-bit opaque image that takes over its pixels, without a copy; a null image for a
// null picture.
QImage ImageOf(PixelBuffer&& picture);

// An image's pixels to draw on; the image must be 32 bits a pixel. Detaches the image from its copies.
PixelSpan PixelsOf(QImage& image);

// The tiles' pixels as the drawing routines take them: the images' own where they are 32-bit opaque
// (every tile loaded from a file), converted copies of any others, kept for as long as this lives.
class TilePixels {
public:
    explicit TilePixels(const TileSet& tiles);
    TilePixels(const TilePixels&) = delete;
    TilePixels& operator=(const TilePixels&) = delete;

    const TileViews& Views() const { return views_; }
    // The pixels of one image, converted into kept if it is not 32-bit opaque.
    static PixelView ViewOf(const QImage& image, QImage& kept);

private:
    std::array<QImage, TileCount> converted_;
    TileViews views_;
};

} // namespace zq
