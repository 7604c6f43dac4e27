#pragma once
#include "level/BrickCode.h"
#include "picture/PixelBuffer.h"
#include "picture/Tiles.h"

namespace zq {

class LevelDocument;
struct LevelSet;

inline constexpr int PlayfieldWidth = 448;
inline constexpr int PlayfieldHeight = 384;
inline constexpr int ScreenColumns = 16;
inline constexpr int ScreenRows = 24;
inline constexpr int GridTopScreenRow = 3;   // grid row j is screen row j + 3

// What the playfield is drawn on, one tile at a time: a tile at its own size, opaque and unscaled, with
// its top-left corner at (x, y), what falls outside clipped away.
class TileCanvas {
public:
    virtual void DrawTile(int x, int y, int tile) = 0;

protected:
    ~TileCanvas() = default;
};

// The tile that shows a cell of a grid row.
int TileForCell(BrickCode code, int gridRow);

// Draws the walls and clears the inside.
void DrawFrame(TileCanvas& canvas);
// Draws all 256 cells of a level (1 to 32).
void DrawLevel(TileCanvas& canvas, const LevelSet& levels, int level);
// Draws all 256 cells of the document's CurrentLevel.
void DrawLevel(TileCanvas& canvas, const LevelDocument& document);
// Draws one cell of the document's CurrentLevel.
void DrawCell(TileCanvas& canvas, const LevelDocument& document, int gridRow, int gridColumn);

// A 448 by 384 picture drawn with a tile set, white until drawn on; the tiles stay with their owner.
class PlayfieldPicture final : public TileCanvas {
public:
    // Throws std::bad_alloc when there is not memory for the picture.
    explicit PlayfieldPicture(const TileViews& tiles);

    void DrawTile(int x, int y, int tile) override;
    PixelBuffer& Pixels() { return pixels_; }

private:
    const TileViews& tiles_;
    PixelBuffer pixels_;
};

// The playfield picture of a level (1 to 32) as the editor draws it after a load: the frame, then the
// level; a null picture when there is not memory for it.
PixelBuffer DrawLevelPicture(const TileViews& tiles, const LevelSet& levels, int level);

} // namespace zq
