#include "editing/CellSelection.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QString>
#include <utility>

#include "editing/CellEdits.h"
#include "editing/EditingSession.h"

namespace zq {

CellSelection::CellSelection(EditingSession& session, QObject* parent)
    : QObject(parent)
    , session_(session)
{
    FollowDocument();
}

void CellSelection::FollowDocument()
{
    DocumentSignals* const announcements = &session_.Signals();
    // The selection belongs to the level it was made on: another level or a load clears it.
    connect(announcements, &DocumentSignals::currentLevelChanged, this, [this] {
        if (session_.Document().CurrentLevel() != level_)
            Clear();
    });
    connect(announcements, &DocumentSignals::levelSetReplaced, this, &CellSelection::Clear);
    // Another edit of the cells (Fill, Empty, a pasted level, a flip) ends the move: the cells are down
    // where they are, and a next move is a step of its own. Undo, Redo and a step chosen in the history
    // put the cells down and clear the selection as well: the cells they bring back are not the ones
    // framed, and a frame left there would lift and move other bricks than those it was drawn around.
    connect(announcements, &DocumentSignals::cellsChanged, this, [this] {
        if (moving_)
            return;
        cellsChangedElsewhere_ = true;
        if (!session_.IsEditing())
            cellsChangedByHistory_ = true;
    });
    connect(announcements, &DocumentSignals::changesDone, this, [this] {
        const bool byHistory = std::exchange(cellsChangedByHistory_, false);
        if (!std::exchange(cellsChangedElsewhere_, false))
            return;
        if (byHistory)
            Clear();
        else
            PutDown();
    });
}

void CellSelection::ChangeRegion(std::optional<CellRegion> region)
{
    if (region == region_)
        return;
    region_ = region;
    emit changed();
}

void CellSelection::Select(const CellRegion& region)
{
    PutDown();
    level_ = session_.Document().CurrentLevel();
    ChangeRegion(EditablePart(region));
}

void CellSelection::Clear()
{
    PutDown();
    ChangeRegion(std::nullopt);
}

void CellSelection::PutDown()
{
    if (!move_)
        return;
    move_.reset();
    emit changed();
}

void CellSelection::SetMovedCellsAt(const CellRegion& place)
{
    const QScopedValueRollback<bool> ours(moving_, true);
    const EmptyCellMode empty = transparentEmptyCells_ ? EmptyCellMode::Transparent : EmptyCellMode::Replace;
    session_.Edit(
        StepInLevel(QCoreApplication::translate("zq::Steps", "Move cells"), level_),
        [&](LevelDocument& changed) {
            changed.ChangeLevels([&](LevelSet& levels) {
                PutCells(levels, level_, move_->before, 0, 0);
                MoveCells(levels, level_, move_->origin, place.top, place.left, empty);
            });
        },
        StepMerge::Stroke(move_->strokeNumber));
}

void CellSelection::SetTransparentEmptyCells(bool on)
{
    if (on == transparentEmptyCells_)
        return;
    transparentEmptyCells_ = on;
    if (move_ && region_)
        SetMovedCellsAt(*region_);
    emit changed();
}

bool CellSelection::MoveBy(int rows, int columns)
{
    return region_ && MoveTo(region_->top + rows, region_->left + columns);
}

bool CellSelection::MoveTo(int top, int left)
{
    if (!region_)
        return false;
    const CellRegion moved = MovedRegion(*region_, top - region_->top, left - region_->left);
    if (!IsInside(EditableArea, moved))
        return false;
    if (moved == *region_)
        return true;
    const LevelDocument& document = session_.Document();
    if (!move_)
        move_ = Move{*region_,
                     CopyCells(document.Levels(), document.CurrentLevel(), CellRegion::WholeLevel()),
                     session_.NewStrokeNumber()};
    SetMovedCellsAt(moved);
    region_ = moved;
    emit changed();
    return true;
}

} // namespace zq
