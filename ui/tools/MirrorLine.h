#pragma once
#include "ui/PlayfieldOverlay.h"

namespace zq {

// A centre line of the level's cells, shown over the playfield while its mirror is on: the vertical one
// (Mirror drawing) over every row, the horizontal one (Mirror top-bottom) over the editable columns. The
// cells on either side of it are each other's mirror cells.
class MirrorLine : public PlayfieldOverlay {
public:
    explicit MirrorLine(Qt::Orientation orientation)
        : orientation_(orientation)
    {
    }
    void PaintOver(OverlayCanvas& canvas) const override;

private:
    Qt::Orientation orientation_;
};

} // namespace zq
