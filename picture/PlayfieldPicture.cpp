/*
 * Turns a level's brick codes into tile indices and draws them, with the walls, through a
 * TileCanvas. The frame has to go first, because the cells start at the left edge of the screen
 * and cover part of it. PlayfieldPicture is the canvas that copies tiles into pixels of its own,
 * and DrawLevelPicture runs the whole sequence on one.
 */
#include "picture/PlayfieldPicture.h"

#include <new>
#include <utility>

#include "level/LevelDocument.h"
#include "level/LevelSet.h"

namespace zq {

int TileForCell(BrickCode code, int gridRow)
{
    switch (code) {
    case bcGrey: return tileGrey;
    // Four grid rows share a colour and the coloured tiles have consecutive indices: row 9 gives 2
    // + 9 / 4 = 4, tileRed.
    case bcColoured: return tileYellow + gridRow / 4;
    case bcAlfal: return tileAlfal;
    case bcEmpty: break;
    }
    return tileEmpty;
}

void DrawFrame(TileCanvas& canvas)
{
    for (int c = 0; c < ScreenColumns; ++c) canvas.DrawTile(c * TileWidth, 0, tileGrey);
    // One row more than the surface holds: the last pair lands below it and leaves no mark.
    for (int r = 0; r <= ScreenRows; ++r) {
        canvas.DrawTile(0, r * TileHeight, tileGrey);
        canvas.DrawTile((ScreenColumns - 1) * TileWidth, r * TileHeight, tileGrey);
    }
    for (int r = 1; r < ScreenRows; ++r) {
        for (int c = 1; c < ScreenColumns - 1; ++c) canvas.DrawTile(c * TileWidth, r * TileHeight, tileEmpty);
    }
}

namespace {

void DrawGridCell(TileCanvas& canvas, BrickCode code, int gridRow, int gridColumn)
{
    // Grid row 0 lands at y = (0 + 3) * 16 = 48; grid column 0 lies on the left wall.
    canvas.DrawTile(gridColumn * TileWidth, (gridRow + GridTopScreenRow) * TileHeight, TileForCell(code, gridRow));
}

} // namespace

void DrawLevel(TileCanvas& canvas, const LevelSet& levels, int level)
{
    // Column by column, top to bottom: a tile larger than a cell is covered by the cells drawn after it.
    for (int column = 0; column < GridColumns; ++column) {
        for (int row = 0; row < GridRows; ++row)
            DrawGridCell(canvas, levels.LevelGrids[CellIndex(level, row, column)], row, column);
    }
}

void DrawLevel(TileCanvas& canvas, const LevelDocument& document)
{
    DrawLevel(canvas, document.Levels(), document.CurrentLevel());
}

void DrawCell(TileCanvas& canvas, const LevelDocument& document, int gridRow, int gridColumn)
{
    DrawGridCell(canvas, document.CurrentCell(gridRow, gridColumn), gridRow, gridColumn);
}

// Keeps a reference to tiles, which must outlive the picture.
PlayfieldPicture::PlayfieldPicture(const TileViews& tiles)
    : tiles_(tiles)
    , pixels_(PlayfieldWidth, PlayfieldHeight, White)
{
}

void PlayfieldPicture::DrawTile(int x, int y, int tile)
{
    CopyPixels(pixels_.Span(), x, y, tiles_.at(static_cast<std::size_t>(tile)));
}

PixelBuffer DrawLevelPicture(const TileViews& tiles, const LevelSet& levels, int level)
{
    try {
        PlayfieldPicture playfield(tiles);
        DrawFrame(playfield);
        DrawLevel(playfield, levels, level);
        // Pixels() gives a reference to a member, which a plain return would copy.
        return std::move(playfield.Pixels());
    } catch (const std::bad_alloc&) {
        return PixelBuffer();
    }
}

} // namespace zq
