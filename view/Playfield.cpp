#include "view/Playfield.h"

#include <QPainter>

#include "level/LevelDocument.h"

namespace zq {

void PlayfieldSurface::DrawTile(int x, int y, int tile)
{
    if (picture_.isNull()) {
        picture_ = QImage(PlayfieldWidth, PlayfieldHeight, QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    const QImage& image = tiles_.at(static_cast<std::size_t>(tile));
    {
        QPainter painter(&picture_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(x, y, image);
    }
    const QRect area = QRect(x, y, image.width(), image.height()) & picture_.rect();
    if (!area.isEmpty())
        emit changed(area);
}

void PlayfieldSurface::Clear()
{
    picture_ = QImage();
}

int TileForCell(BrickCode code, int gridRow)
{
    switch (code) {
    case bcGrey: return tileGrey;
    case bcColoured: return tileYellow + gridRow / 4;
    case bcAlfal: return tileAlfal;
    case bcEmpty: break;
    }
    return tileEmpty;
}

void DrawFrame(PlayfieldSurface& playfield)
{
    for (int c = 0; c < ScreenColumns; ++c) playfield.DrawTile(c * TileWidth, 0, tileGrey);
    // One row more than the surface holds: the last pair lands below it and leaves no mark.
    for (int r = 0; r <= ScreenRows; ++r) {
        playfield.DrawTile(0, r * TileHeight, tileGrey);
        playfield.DrawTile((ScreenColumns - 1) * TileWidth, r * TileHeight, tileGrey);
    }
    for (int r = 1; r < ScreenRows; ++r) {
        for (int c = 1; c < ScreenColumns - 1; ++c) playfield.DrawTile(c * TileWidth, r * TileHeight, tileEmpty);
    }
}

void DrawLevel(PlayfieldSurface& playfield, const LevelDocument& document)
{
    // Column by column, top to bottom: a tile larger than a cell is covered by the cells drawn after it.
    for (int column = 0; column < GridColumns; ++column) {
        for (int row = 0; row < GridRows; ++row) DrawCell(playfield, document, row, column);
    }
}

QImage DrawLevelPicture(const TileSet& tiles, const LevelSet& levels, int level)
{
    LevelDocument document;
    document.ReplaceLevelSet(levels, false, std::string());
    document.SetCurrentLevel(level);
    PlayfieldSurface playfield(tiles);
    DrawFrame(playfield);
    DrawLevel(playfield, document);
    return playfield.Picture();
}

void DrawCell(PlayfieldSurface& playfield, const LevelDocument& document, int gridRow, int gridColumn)
{
    playfield.DrawTile(gridColumn * TileWidth, (gridRow + GridTopScreenRow) * TileHeight,
                       TileForCell(document.CurrentCell(gridRow, gridColumn), gridRow));
}

} // namespace zq
