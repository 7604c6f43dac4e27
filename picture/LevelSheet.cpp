#include "picture/LevelSheet.h"

#include <new>
#include <string>

#include "picture/CaptionFont.h"

namespace zq {
namespace {

constexpr int CaptionTop = (CaptionHeight - GlyphHeight * CaptionScale) / 2;

// The sheet's pixels, seen as a playfield at a level's place.
class PlayfieldOnSheet final : public TileCanvas {
public:
    PlayfieldOnSheet(PixelSpan sheet, SheetPoint place, const TileViews& tiles)
        : playfield_{sheet.Row(place.y + CaptionHeight) + place.x, PlayfieldWidth, PlayfieldHeight, sheet.stride}
        , tiles_(tiles)
    {
    }

    void DrawTile(int x, int y, int tile) override
    {
        CopyPixels(playfield_, x, y, tiles_.at(static_cast<std::size_t>(tile)));
    }
    void Clear() { FillPixels(playfield_, {0, 0, PlayfieldWidth, PlayfieldHeight}, White); }

private:
    PixelSpan playfield_;
    const TileViews& tiles_;
};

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
    for (int level = 1; level <= LevelCount; ++level) {
        const SheetPoint place = SheetPlace(level);
        // Each level is drawn as the editor draws it after a load, straight into its place on the sheet.
        PlayfieldOnSheet playfield(sheet.Span(), place, tiles);
        playfield.Clear();
        DrawFrame(playfield);
        DrawLevel(playfield, levels, level);
        const std::string caption =
            std::to_string(level) + " " + levels.LevelNames[static_cast<std::size_t>(level - 1)];
        DrawCaption(sheet.Span(), place.x, place.y + CaptionTop, caption, CaptionScale, CaptionColour);
    }
    return sheet;
}

} // namespace zq
