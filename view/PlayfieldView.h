#pragma once
#include <QtGlobal>
#include <array>

#include "level/LevelDocument.h"
#include "view/Playfield.h"

namespace zq {

// Keeps a playfield in line with the cells of a document's CurrentLevel for as long as it lives: one
// changed cell is drawn at once; a change of more cells, another current level or a load draws the
// whole level once, when the change is done. A load draws the frame too, unless the frame drawn last
// stands: drawn by this view with the same tiles, every one of them exactly a cell's size (a larger
// tile spills over the frame's parts that no cell covers again).
class PlayfieldView final : public LevelDocumentListener {
public:
    PlayfieldView(LevelDocument& document, PlayfieldSurface& playfield);
    ~PlayfieldView() override;
    PlayfieldView(const PlayfieldView&) = delete;
    PlayfieldView& operator=(const PlayfieldView&) = delete;

    void CellsChanged(int level, const CellRegion& region) override;
    void CurrentLevelChanged() override { levelStale_ = true; }
    void LevelSetReplaced() override;
    void ChangesDone() override;

private:
    using TileKeys = std::array<qint64, TileCount>;
    TileKeys KeysOfTiles() const;

    LevelDocument& document_;
    PlayfieldSurface& playfield_;
    bool frameStale_ = false;
    bool levelStale_ = false;
    TileKeys frameTiles_{};   // the tiles the frame was drawn with, none before the first drawing
};

} // namespace zq
