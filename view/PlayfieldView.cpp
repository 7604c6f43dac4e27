/*
 * Gathers what a document's announcements make out of date and draws it in one go when changesDone
 * arrives. Changed cells become bits in touched_ or make the whole level stale; a change of
 * current level and a load make it stale too. The other handlers only take notes, so changesDone
 * must come after them.
 */
#include "view/PlayfieldView.h"

#include "editing/DocumentSignals.h"

namespace zq {

PlayfieldView::PlayfieldView(const LevelDocument& document, DocumentSignals& announcements, PlayfieldSurface& playfield)
    : document_(document)
    , playfield_(playfield)
{
    connect(&announcements, &DocumentSignals::cellsChanged, this, &PlayfieldView::CellsChanged);
    connect(&announcements, &DocumentSignals::currentLevelChanged, this, [this] { levelStale_ = true; });
    connect(&announcements, &DocumentSignals::levelSetReplaced, this, &PlayfieldView::LevelSetReplaced);
    connect(&announcements, &DocumentSignals::changesDone, this, &PlayfieldView::ChangesDone);
}

void PlayfieldView::CellsChanged(int level, const CellRegion& region)
{
    // A stale level is drawn whole, so further bits are not needed; those already set go unused
    // until ChangesDone clears them.
    if (level != document_.CurrentLevel() || levelStale_)
        return;
    if (!region.IsSingleCell() && !TilesAreCellSized(playfield_.Tiles())) {
        levelStale_ = true;
        return;
    }
    // Both ends of the region count. The region must lie within the grid: a column past the right
    // edge would set a bit of the next row.
    for (int row = region.top; row <= region.bottom; ++row)
        for (int column = region.left; column <= region.right; ++column)
            touched_.set(static_cast<std::size_t>(row * GridColumns + column));
}

void PlayfieldView::LevelSetReplaced()
{
    levelStale_ = true;
    frameStale_ = !playfield_.IsDrawn() || !TilesAreCellSized(playfield_.Tiles()) || frameTiles_ != KeysOfTiles();
}

PlayfieldView::TileKeys PlayfieldView::KeysOfTiles() const
{
    TileKeys keys{};
    for (std::size_t tile = 0; tile < keys.size(); ++tile)
        keys[tile] = playfield_.Tiles()[tile].cacheKey();
    return keys;
}

void PlayfieldView::ChangesDone()
{
    // The frame is never stale without the level, so the cells are drawn again over a new frame.
    if (frameStale_) {
        DrawFrame(playfield_);
        frameTiles_ = KeysOfTiles();
    }
    if (levelStale_) {
        DrawLevel(playfield_, document_);
    } else if (touched_.any()) {
        for (int column = 0; column < GridColumns; ++column)
            for (int row = 0; row < GridRows; ++row)
                if (touched_.test(static_cast<std::size_t>(row * GridColumns + column)))
                    DrawCell(playfield_, document_, row, column);
    }
    frameStale_ = levelStale_ = false;
    touched_.reset();
}

} // namespace zq
