#pragma once
#include <QImage>
#include <QObject>
#include <QRect>

#include "level/BrickCode.h"
#include "view/Tiles.h"

namespace zq {

class LevelDocument;
struct LevelSet;

inline constexpr int PlayfieldWidth = 448;
inline constexpr int PlayfieldHeight = 384;
inline constexpr int ScreenColumns = 16;
inline constexpr int ScreenRows = 24;
inline constexpr int GridTopScreenRow = 3;   // grid row j is screen row j + 3

// The playfield's persistent picture, drawn with a tile set. Nothing is shown until the first drawing,
// which gives it a white 448 by 384 picture; from then on it keeps everything drawn on it.
class PlayfieldSurface : public QObject {
    Q_OBJECT
public:
    explicit PlayfieldSurface(const TileSet& tiles)
        : tiles_(tiles)
    {
    }

    bool IsDrawn() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }

    // Draws a tile at its own size, opaque and unscaled, with its top-left corner at (x, y); what falls
    // outside the surface is clipped away.
    void DrawTile(int x, int y, int tile);

    // Forgets the picture (back to nothing drawn).
    void Clear();

signals:
    // The changed area, after every drawing, so that a widget can repaint it.
    void changed(const QRect& area);

private:
    const TileSet& tiles_;
    QImage picture_;
};

// The tile that shows a cell of a grid row.
int TileForCell(BrickCode code, int gridRow);

// Draws the walls and clears the inside.
void DrawFrame(PlayfieldSurface& playfield);
// Draws all 256 cells of the document's CurrentLevel.
void DrawLevel(PlayfieldSurface& playfield, const LevelDocument& document);
// The playfield picture of a level (1 to 32) as the editor draws it after a load: the frame, then the
// level, drawn with a document of its own.
QImage DrawLevelPicture(const TileSet& tiles, const LevelSet& levels, int level);
// Draws one cell of the document's CurrentLevel.
void DrawCell(PlayfieldSurface& playfield, const LevelDocument& document, int gridRow, int gridColumn);

} // namespace zq
