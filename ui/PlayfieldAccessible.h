#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "level/Cells.h"

namespace zq {

class DocumentSignals;
class LevelDocument;
class TPlayfieldImage;

// The playfield as a screen reader reads it: a table of the grid's 16 by 16 cells, each read as the
// status line reads the cell under the mouse ("Column 5, row 3: coloured brick (yellow)"). While the
// playfield has the focus the cell under the keyboard cursor is the focused one; it is announced as the
// cursor moves onto it and as its brick changes. Made a child of the playfield; it reads the document
// only while the document's signals are there.
class PlayfieldReader final : public QObject {
    Q_OBJECT
public:
    PlayfieldReader(TPlayfieldImage* playfield, const LevelDocument& document, DocumentSignals& documentSignals,
                    GridCell cursor);

    TPlayfieldImage* Playfield() const;
    // The cell's text; empty once the document is gone.
    QString TextOf(GridCell cell) const;
    std::optional<GridCell> FocusedCell() const;

    // The keyboard cursor moved to cell.
    void CursorMoved(GridCell cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AnnounceFocusedCell(bool moved);

    const LevelDocument& document_;
    QPointer<DocumentSignals> signals_;
    GridCell cursor_;
    QString announced_;   // the focused cell's text as it was last announced
};

} // namespace zq
