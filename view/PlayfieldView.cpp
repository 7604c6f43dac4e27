#include "view/PlayfieldView.h"

#include "editing/DocumentSignals.h"

namespace zq {

PlayfieldView::PlayfieldView(const LevelDocument& document, DocumentSignals& announcements, PlayfieldSurface& playfield)
    : document_(document)
    , playfield_(playfield)
{
    connect(&announcements, &DocumentSignals::cellsChanged, this, &PlayfieldView::CellsChanged);
    connect(&announcements, &DocumentSignals::currentLevelChanged, this, [this] { levelStale_ = true; });
    connect(&announcements, &DocumentSignals::levelSetReplaced, this, [this] { frameStale_ = levelStale_ = true; });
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

void PlayfieldView::ChangesDone()
{
    if (frameStale_)
        DrawFrame(playfield_);
    if (levelStale_)
        DrawLevel(playfield_, document_);
    frameStale_ = levelStale_ = false;
}

} // namespace zq
