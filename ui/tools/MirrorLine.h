#pragma once
#include "ui/PlayfieldOverlay.h"

namespace zq {

// The vertical centre line of the level's cells, shown over the playfield while mirror drawing is on:
// the cells on either side of it are each other's mirror cells.
class MirrorLine : public PlayfieldOverlay {
public:
    void PaintOver(OverlayCanvas& canvas) const override;
};

} // namespace zq
