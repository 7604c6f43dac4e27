/*
 * Composes one image of all levels: SheetPlace turns a level number into a pixel position, and
 * DrawLevelSheet paints each level's playfield there with its caption above. A null sheet or
 * playfield makes the whole result null.
 */
#include "view/LevelSheet.h"

#include <QPainter>
#include <string>

#include "view/CaptionFont.h"
#include "view/Playfield.h"

namespace zq {
namespace {

constexpr int CaptionTop = (CaptionHeight - GlyphHeight * CaptionScale) / 2;

} // namespace

QPoint SheetPlace(int level)
{
    // Levels count from 1, the grid from 0: level 10 gives index 9, column 1, row 1, so (480,
    // 440).
    const int index = level - 1;
    return {SheetGap + (index % SheetColumns) * (PlayfieldWidth + SheetGap),
            SheetGap + (index / SheetColumns) * (CaptionHeight + PlayfieldHeight + SheetGap)};
}

QImage DrawLevelSheet(const TileSet& tiles, const LevelSet& levels)
{
    QImage sheet(SheetColumns * (PlayfieldWidth + SheetGap) + SheetGap,
                 SheetRows * (CaptionHeight + PlayfieldHeight + SheetGap) + SheetGap, QImage::Format_RGB32);
    if (sheet.isNull())
        return sheet;
    sheet.fill(SheetGround);
    for (int level = 1; level <= LevelCount; ++level) {
        const QPoint place = SheetPlace(level);
        const QImage playfield = DrawLevelPicture(tiles, levels, level);
        if (playfield.isNull())
            return QImage();
        {
            // The block ends the painter before DrawCaption draws on the same sheet.
            QPainter painter(&sheet);
            painter.drawImage(place + QPoint(0, CaptionHeight), playfield);
        }
        const std::string caption =
            std::to_string(level) + " " + levels.LevelNames[static_cast<std::size_t>(level - 1)];
        DrawCaption(sheet, place.x(), place.y() + CaptionTop, caption, CaptionScale, CaptionColour);
    }
    return sheet;
}

} // namespace zq
