#pragma once
#include "level/LevelDocument.h"
#include "view/Playfield.h"

namespace zq {

// Keeps a playfield in line with the cells of a document's CurrentLevel for as long as it lives: one
// changed cell is drawn at once, a change of more cells draws the whole level (DrawLevel). The frame,
// and the level shown anew when another one becomes current, are drawn by whoever shows the level.
class PlayfieldView final : public LevelDocumentListener {
public:
    PlayfieldView(LevelDocument& document, PlayfieldSurface& playfield);
    ~PlayfieldView() override;
    PlayfieldView(const PlayfieldView&) = delete;
    PlayfieldView& operator=(const PlayfieldView&) = delete;

    void CellsChanged(int level, const CellRegion& region) override;

private:
    LevelDocument& document_;
    PlayfieldSurface& playfield_;
};

} // namespace zq
