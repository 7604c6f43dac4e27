#pragma once
#include <QObject>

#include "level/LevelDocument.h"
#include "view/Playfield.h"

namespace zq {

class DocumentSignals;

// Keeps a playfield in line with the cells of a document's CurrentLevel for as long as it lives,
// following the document's announcements: one changed cell is drawn at once; a change of more cells,
// another current level or a load (the frame too) draws the whole level once, when the change is done.
class PlayfieldView final : public QObject {
    Q_OBJECT
public:
    PlayfieldView(const LevelDocument& document, DocumentSignals& announcements, PlayfieldSurface& playfield);

private:
    void CellsChanged(int level, const CellRegion& region);
    void ChangesDone();

    const LevelDocument& document_;
    PlayfieldSurface& playfield_;
    bool frameStale_ = false;
    bool levelStale_ = false;
};

} // namespace zq
