#include "picture/LevelSheet.h"

#include <algorithm>
#include <new>
#include <string>

#include "picture/CaptionFont.h"

namespace zq {
namespace {

constexpr int CaptionTop = (CaptionHeight - GlyphHeight * CaptionScale) / 2;

// A playfield's pixels, within the sheet at a level's place or a picture of their own, drawn with tiles
// of plain pixels or of palette indices.
template <typename Span, typename View>
class PlayfieldCanvas final : public TileCanvas {
public:
    PlayfieldCanvas(Span playfield, const std::array<View, TileCount>& tiles)
        : playfield_(playfield)
        , tiles_(tiles)
    {
    }

    void DrawTile(int x, int y, int tile) override
    {
        CopyPixels(playfield_, x, y, tiles_.at(static_cast<std::size_t>(tile)));
    }

private:
    Span playfield_;
    const std::array<View, TileCount>& tiles_;
};

template <typename Span>
Span PlayfieldAt(Span sheet, SheetPoint place)
{
    return {sheet.Row(place.y + CaptionHeight) + place.x, PlayfieldWidth, PlayfieldHeight, sheet.stride};
}

// What a sheet is drawn with: the tiles, and the colours of its ground, its captions and the playfield's
// own ground (white), as plain pixels or as palette indices.
template <typename View, typename Colour>
struct SheetInk {
    std::array<View, TileCount> tiles;
    Colour ground;
    Colour caption;
    Colour white;
};

// Draws the levels with their captions on a sheet whose ground is laid already. Throws std::bad_alloc
// when there is not memory for the frame.
template <typename Buffer, typename Span, typename View, typename Colour>
void DrawLevelsOn(Span sheet, const SheetInk<View, Colour>& ink, const LevelSet& levels)
{
    // Each level is drawn as the editor draws it after a load: the frame on white, then the cells. The
    // frame, clipped to the playfield as each level's is, is the same for every level: drawn once.
    Buffer frame(PlayfieldWidth, PlayfieldHeight, ink.white);
    PlayfieldCanvas frameCanvas(frame.Span(), ink.tiles);
    DrawFrame(frameCanvas);
    for (int level = 1; level <= LevelCount; ++level) {
        const SheetPoint place = SheetPlace(level);
        const Span playfield = PlayfieldAt(sheet, place);
        // The frame's pixels are as the sheet keeps them already: copied row by row as they are.
        for (int y = 0; y < PlayfieldHeight; ++y)
            std::copy_n(frame.View().Row(y), PlayfieldWidth, playfield.Row(y));
        PlayfieldCanvas canvas(playfield, ink.tiles);
        DrawLevel(canvas, levels, level);
        const std::string caption =
            std::to_string(level) + " " + levels.LevelNames[static_cast<std::size_t>(level - 1)];
        DrawCaption(sheet, place.x, place.y + CaptionTop, caption, CaptionScale, ink.caption);
    }
}

// Throws std::bad_alloc when there is not memory for the sheet.
template <typename Buffer, typename View, typename Colour>
Buffer DrawSheet(const SheetInk<View, Colour>& ink, const LevelSet& levels)
{
    Buffer sheet(SheetWidth, SheetHeight, ink.ground);
    DrawLevelsOn<Buffer>(sheet.Span(), ink, levels);
    return sheet;
}

// The tiles' palette indices, of the palette that holds first the sheet's own colours.
struct IndexedInk {
    ColourPalette palette;
    std::array<IndexBuffer, TileCount> tiles;   // by tile index
    SheetInk<IndexView, PaletteIndex> ink;
};

// None when the tiles and the sheet's colours together are more than 256.
std::optional<IndexedInk> IndexedInkOf(const TileViews& tiles)
{
    IndexedInk indexed;
    indexed.ink.ground = *indexed.palette.IndexOf(SheetGround);
    indexed.ink.caption = *indexed.palette.IndexOf(CaptionColour);
    indexed.ink.white = *indexed.palette.IndexOf(White);
    // In the order their colours first show on a sheet as far as the level leaves no choice (after the
    // ground and the first caption): the top wall, the inside below it; the bricks as the levels have them.
    for (const TileIndex tile : {tileGrey, tileEmpty, tileYellow, tileGreen, tileRed, tileBlue, tileAlfal}) {
        const auto at = static_cast<std::size_t>(tile);
        indexed.tiles[at] = IndexBuffer(tiles[at].width, tiles[at].height, 0);
        if (!IndexPixels(tiles[at], indexed.palette, indexed.tiles[at].Span()))
            return std::nullopt;
        indexed.ink.tiles[at] = indexed.tiles[at].View();
    }
    return indexed;
}

// Every index of the ink changed to its place in order.
void Reorder(IndexedInk& indexed, const PaletteOrder& order)
{
    for (IndexBuffer& tile : indexed.tiles) {
        const IndexSpan indices = tile.Span();
        for (int y = 0; y < indices.height; ++y)
            for (int x = 0; x < indices.width; ++x) indices.Row(y)[x] = order.places[indices.Row(y)[x]];
    }
    indexed.ink.ground = order.places[indexed.ink.ground];
    indexed.ink.caption = order.places[indexed.ink.caption];
    indexed.ink.white = order.places[indexed.ink.white];
}

} // namespace

SheetPoint SheetPlace(int level)
{
    const int index = level - 1;
    return {SheetGap + (index % SheetColumns) * (PlayfieldWidth + SheetGap),
            SheetGap + (index / SheetColumns) * (CaptionHeight + PlayfieldHeight + SheetGap)};
}

PixelBuffer DrawLevelSheet(const TileViews& tiles, const LevelSet& levels)
{
    try {
        return DrawSheet<PixelBuffer>(SheetInk<PixelView, Pixel>{tiles, SheetGround, CaptionColour, White}, levels);
    } catch (const std::bad_alloc&) {
        return PixelBuffer();
    }
}

std::optional<PalettePicture> DrawPaletteSheet(const TileViews& tiles, const LevelSet& levels)
{
    try {
        std::optional<IndexedInk> indexed = IndexedInkOf(tiles);
        if (!indexed)
            return std::nullopt;
        PalettePicture sheet{indexed->palette.Colours(), DrawSheet<IndexBuffer>(indexed->ink, levels)};
        const PaletteOrder order = OrderOfFirstAppearance(sheet);
        if (order.colours == sheet.palette)
            return sheet;
        // Drawn again with the palette in the order its file keeps, so that the file is written as it is:
        // every pixel comes from one pixel of the ink, whose index changes to its colour's place there.
        // A colour that shows nowhere leaves the palette; its place in the new one is never drawn. The
        // ground, the first pixel, keeps the first place: the levels and captions go over it again.
        Reorder(*indexed, order);
        DrawLevelsOn<IndexBuffer>(sheet.indices.Span(), indexed->ink, levels);
        sheet.palette = order.colours;
        return sheet;
    } catch (const std::bad_alloc&) {
        return PalettePicture();
    }
}

} // namespace zq
