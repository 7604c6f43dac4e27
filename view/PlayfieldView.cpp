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
    if (level != document_.CurrentLevel())
        return;
    if (!region.IsSingleCell())
        levelStale_ = true;
    else if (!levelStale_)
        DrawCell(playfield_, document_, region.top, region.left);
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
    if (frameStale_) {
        DrawFrame(playfield_);
        frameTiles_ = KeysOfTiles();
    }
    if (levelStale_)
        DrawLevel(playfield_, document_);
    frameStale_ = levelStale_ = false;
}

} // namespace zq
