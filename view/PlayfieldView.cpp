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
    if (region.IsSingleCell())
        DrawCell(playfield_, document_, region.top, region.left);
    else
        DrawLevel(playfield_, document_);
}

} // namespace zq
