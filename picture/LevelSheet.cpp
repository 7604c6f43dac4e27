#include "picture/LevelSheet.h"

#include <algorithm>
#include <new>
#include <string>

#include "picture/CaptionFont.h"

namespace zq {
namespace {

constexpr int CaptionTop = (CaptionHeight - GlyphHeight * CaptionScale) / 2;

// A playfield's pixels, within the sheet at a level's place or a picture of their own.
class PlayfieldCanvas final : public TileCanvas {
public:
    PlayfieldCanvas(PixelSpan playfield, const TileViews& tiles)
        : playfield_(playfield)
        , tiles_(tiles)
    {
    }

    void DrawTile(int x, int y, int tile) override
    {
        CopyPixels(playfield_, x, y, tiles_.at(static_cast<std::size_t>(tile)));
    }

private:
    PixelSpan playfield_;
    const TileViews& tiles_;
};

PixelSpan PlayfieldAt(PixelSpan sheet, SheetPoint place)
{
    return {sheet.Row(place.y + CaptionHeight) + place.x, PlayfieldWidth, PlayfieldHeight, sheet.stride};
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
    PixelBuffer sheet;
    try {
        sheet = PixelBuffer(SheetWidth, SheetHeight, SheetGround);
    } catch (const std::bad_alloc&) {
        return PixelBuffer();
    }
    // Each level is drawn as the editor draws it after a load: the frame on white, then the cells. The
    // frame, clipped to the playfield as each level's is, is the same for every level: drawn once.
    PixelBuffer frame;
    try {
        frame = PixelBuffer(PlayfieldWidth, PlayfieldHeight, White);
    } catch (const std::bad_alloc&) {
        return PixelBuffer();
    }
    PlayfieldCanvas frameCanvas(frame.Span(), tiles);
    DrawFrame(frameCanvas);
    for (int level = 1; level <= LevelCount; ++level) {
        const SheetPoint place = SheetPlace(level);
        const PixelSpan playfield = PlayfieldAt(sheet.Span(), place);
        // The frame's pixels are opaque already, as every pixel drawn here: copied row by row as they are.
        for (int y = 0; y < PlayfieldHeight; ++y)
            std::copy_n(frame.View().Row(y), PlayfieldWidth, playfield.Row(y));
        PlayfieldCanvas canvas(playfield, tiles);
        DrawLevel(canvas, levels, level);
        const std::string caption =
            std::to_string(level) + " " + levels.LevelNames[static_cast<std::size_t>(level - 1)];
        DrawCaption(sheet.Span(), place.x, place.y + CaptionTop, caption, CaptionScale, CaptionColour);
    }
    return sheet;
}

} // namespace zq
