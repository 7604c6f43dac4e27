/*
 * Turns document notifications into drawing: single cells go straight to the playfield, larger
 * changes only set flags that ChangesDone acts on.
 */
#include "view/PlayfieldView.h"

namespace zq {

PlayfieldView::PlayfieldView(LevelDocument& document, PlayfieldSurface& playfield)
    : document_(document)
    , playfield_(playfield)
{
    document_.AddListener(this);
}

PlayfieldView::~PlayfieldView()
{
    document_.RemoveListener(this);
}

void PlayfieldView::CellsChanged(int level, const CellRegion& region)
{
    if (level != document_.CurrentLevel())
        return;
    // Once the level is stale, ChangesDone redraws it whole, so single cells are skipped.
    if (!region.IsSingleCell())
        levelStale_ = true;
    else if (!levelStale_)
        DrawCell(playfield_, document_, region.top, region.left);
}

void PlayfieldView::ChangesDone()
{
    // Frame first: it overwrites the level's cells.
    if (frameStale_)
        DrawFrame(playfield_);
    if (levelStale_)
        DrawLevel(playfield_, document_);
    frameStale_ = levelStale_ = false;
}

} // namespace zq
