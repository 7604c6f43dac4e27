#pragma once
#include <array>
#include <string>

#include "picture/BitmapCheck.h"
#include "picture/PixelBuffer.h"
#include "platform/Failure.h"

namespace zq {

inline constexpr int TileWidth = 28;
inline constexpr int TileHeight = 16;
inline constexpr int TileCount = 7;

// Tile indices: what each of the seven pictures is drawn for.
enum TileIndex : int {
    tileEmpty = 0,     // URES.BMP: an empty cell and the cleared inside
    tileGrey = 1,      // SZURKE.BMP: a grey brick and the walls
    tileYellow = 2,    // SARGA.BMP: coloured bricks of grid rows 0 to 3
    tileGreen = 3,     // ZOLD.BMP: rows 4 to 7
    tileRed = 4,       // PIROS.BMP: rows 8 to 11
    tileBlue = 5,      // KEK.BMP: rows 12 to 15
    tileAlfal = 6,     // ALFAL.BMP
};

// The file each tile is loaded from, by index, with no directory.
extern const std::array<const char*, TileCount> TileFileNames;

// The path of the tile's file in folder (the file system's bytes), with one "/" between them.
std::string TilePath(const std::string& folder, int index);

// The seven tile pictures, by index, each the size of its file; and the same as pixels to draw with,
// whoever keeps them.
using TilePictures = std::array<PixelBuffer, TileCount>;
using TileViews = std::array<PixelView, TileCount>;

TileViews ViewsOf(const TilePictures& tiles);

// A blank tile: white, 28 by 16.
PixelBuffer BlankTile();

// A bitmap file that could not be loaded; the message is the one the editor shows, the path (the file
// system's bytes) tells whoever needs to know which file failed.
class BitmapFileFailure : public Failure {
public:
    BitmapFileFailure(const std::string& path, const std::string& message);
    const std::string& Path() const noexcept { return path_; }

private:
    std::string path_;
};

// Reads the Windows bitmap file at path (the file system's bytes). Fails with "Cannot open file
// <shownName>" when it cannot be opened or is no regular file (a device, a pipe), "Bitmap image is not
// valid" when it is no bitmap or larger than any tile could be (1 MiB), "Stream read error" when it ends
// too early, and with the other failures of ReadBitmap.
PixelBuffer ReadBitmapFile(const std::string& path, const std::string& shownName, int largestWidth = MaxBitmapSide,
                           int largestHeight = MaxBitmapSide);

// Makes the seven tiles blank, then reads them from their files in folder in index order. A failing
// file ends the reading there: the earlier tiles are read, the failing and later ones stay blank, and
// the failure is raised, naming the file as it is named in the folder. folder is the file system's
// bytes, so that a folder whose name is not UTF-8 is the folder given.
void ReadTiles(TilePictures& tiles, const std::string& folder, int largestWidth = MaxBitmapSide,
               int largestHeight = MaxBitmapSide);

} // namespace zq
