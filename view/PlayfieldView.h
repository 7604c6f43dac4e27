#pragma once
#include <QObject>
#include <QtGlobal>
#include <array>
#include <bitset>

#include "level/LevelDocument.h"
#include "view/Playfield.h"

namespace zq {

class DocumentSignals;

// Keeps a playfield in line with the cells of a document's CurrentLevel for as long as it lives,
// following the document's announcements, and draws once, when the change is done: the cells the change
// touched, each once and in the whole drawing's order, while every tile is exactly a cell's size. A
// current level set (also to the one shown), a load, or a change of more than one cell while a tile is
// larger (it spills over its neighbours, which the whole drawing covers again in its order) draws the
// whole level. A load draws the frame too, unless the frame drawn last stands: drawn by this view with
// the same tiles, every one of them exactly a cell's size (a larger tile spills over the frame's parts
// that no cell covers again).
class PlayfieldView final : public QObject {
    Q_OBJECT
public:
    PlayfieldView(const LevelDocument& document, DocumentSignals& announcements, PlayfieldSurface& playfield);

private:
    void CellsChanged(int level, const CellRegion& region);
    void LevelSetReplaced();
    void ChangesDone();

    using TileKeys = std::array<qint64, TileCount>;
    TileKeys KeysOfTiles() const;

    const LevelDocument& document_;
    PlayfieldSurface& playfield_;
    bool frameStale_ = false;
    bool levelStale_ = false;
    std::bitset<CellsPerLevel> touched_;   // by row and column, while the level is not stale
    TileKeys frameTiles_{};   // the tiles the frame was drawn with, none before the first drawing
};

} // namespace zq
