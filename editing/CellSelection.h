#pragma once
#include <QObject>
#include <optional>

#include "level/CellBlock.h"

namespace zq {

class EditingSession;

// The rectangle of cells selected on the current level, and the cells being moved with it.
//
// Moved cells float above the level while the selection stays: each move puts the level back as it
// was when the move began and sets the lifted cells down at their new place, so that the cells they
// pass over keep their bricks and the level always holds what the playfield shows. The moves up to the
// put-down are one step of the history. Clearing the selection and another edit of the level's cells
// put them down for good; another level, Undo, Redo and a step chosen in the history clear the
// selection. With transparent empty cells on, the empty cells of the lifted block leave the cells under
// them as they are.
class CellSelection : public QObject {
    Q_OBJECT
public:
    explicit CellSelection(EditingSession& session, QObject* parent = nullptr);

    const std::optional<CellRegion>& Region() const { return region_; }
    bool IsEmpty() const { return !region_; }
    // Cells have been moved and are not put down yet.
    bool IsFloating() const { return move_.has_value(); }

    // Selects the editable part of a region (nothing, where it has none), putting down moved cells first.
    void Select(const CellRegion& region);
    // Puts the moved cells down and forgets the selection.
    void Clear();
    // Puts the moved cells down and keeps the selection.
    void PutDown();
    // Moves the selected cells so that the selection's top-left cell is at (top, left), or by a number
    // of rows and columns. A move that would take a cell out of the editable area is refused: false,
    // and nothing changes.
    bool MoveTo(int top, int left);
    bool MoveBy(int rows, int columns);

    // Whether the empty cells of moved and pasted cells leave the cells under them as they are (off at
    // first). Changed while cells float, the cells are set down again the new way.
    bool TransparentEmptyCells() const { return transparentEmptyCells_; }
    void SetTransparentEmptyCells(bool on);

signals:
    // The selection's rectangle, or whether its cells float, changed.
    void changed();

private:
    void FollowDocument();
    void ChangeRegion(std::optional<CellRegion> region);
    // Puts the level back as it was when the move began and the lifted cells down at place.
    void SetMovedCellsAt(const CellRegion& place);

    struct Move {
        CellRegion origin;    // the place the cells were lifted from
        CellBlock before;     // the level's cells when the move began
        int strokeNumber;     // the steps of one move merge into one
    };

    EditingSession& session_;
    std::optional<CellRegion> region_;
    int level_ = 1;   // the level the selection was made on
    std::optional<Move> move_;
    bool moving_ = false;   // a move of ours is changing the document
    bool transparentEmptyCells_ = false;
    bool cellsChangedElsewhere_ = false;   // by a change not done yet that is no move of ours
    bool cellsChangedByHistory_ = false;   // that change is an undo, a redo or a step chosen in the history
};

} // namespace zq
