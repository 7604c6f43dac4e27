#pragma once
#include "level/LevelDocument.h"
#include "view/Playfield.h"

namespace zq {

// Keeps a playfield in line with the cells of a document's CurrentLevel for as long as it lives: one
// changed cell is drawn at once; a change of more cells, another current level or a load (the frame
// too) draws the whole level once, when the change is done.
class PlayfieldView final : public LevelDocumentListener {
public:
    PlayfieldView(LevelDocument& document, PlayfieldSurface& playfield);
    ~PlayfieldView() override;
    PlayfieldView(const PlayfieldView&) = delete;
    PlayfieldView& operator=(const PlayfieldView&) = delete;

    void CellsChanged(int level, const CellRegion& region) override;
    void CurrentLevelChanged() override { levelStale_ = true; }
    void LevelSetReplaced() override { frameStale_ = levelStale_ = true; }
    void ChangesDone() override;

private:
    LevelDocument& document_;
    PlayfieldSurface& playfield_;
    bool frameStale_ = false;
    bool levelStale_ = false;
};

} // namespace zq
