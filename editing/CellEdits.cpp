/*
 * Turns operations on the current level's cells into named steps made through session.Edit. Most
 * of them go through one helper, which reads the current level, builds the step's name and passes
 * the level set to the operation's callback; emptying calls FillCells on the document instead.
 * Pasting and stamping ask the session's selection, at the time of the call, whether empty cells
 * are transparent.
 */
#include "editing/CellEdits.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>

#include "editing/CellSelection.h"
#include "editing/EditingSession.h"
#include "level/StampPlacement.h"

namespace zq {

namespace {

// The level is read once, before the edit, so the step's name and the changed cells agree on it.
// what must already be translated, since only the level is added to it here.
void ChangeCurrentLevel(EditingSession& session, const QString& what, const std::function<void(LevelSet&, int)>& change)
{
    const int level = session.Document().CurrentLevel();
    session.Edit(StepInLevel(what, level), [&](LevelDocument& document) {
        document.ChangeLevels([&](LevelSet& levels) { change(levels, level); });
    });
}

} // namespace

QString StepInLevel(const QString& what, int level)
{
    return QCoreApplication::translate("zq::Steps", "%1 in level %2").arg(what).arg(level);
}

void FlipCells(EditingSession& session, const CellRegion& region, FlipAxis axis)
{
    if (axis == FlipAxis::Horizontally)
        ChangeCurrentLevel(session, QCoreApplication::translate("zq::Steps", "Flip horizontally"),
                           [&](LevelSet& levels, int level) { FlipHorizontally(levels, level, region); });
    else
        ChangeCurrentLevel(session, QCoreApplication::translate("zq::Steps", "Flip vertically"),
                           [&](LevelSet& levels, int level) { FlipVertically(levels, level, region); });
}

void ShiftCurrentLevel(EditingSession& session, ShiftDirection direction)
{
    // Indexed by the value of ShiftDirection, so the order here must match the enum's. The names
    // are only marked for translation in the table and are translated when a step is made.
    static constexpr const char* Names[] = {
        QT_TRANSLATE_NOOP("zq::Steps", "Shift up"), QT_TRANSLATE_NOOP("zq::Steps", "Shift down"),
        QT_TRANSLATE_NOOP("zq::Steps", "Shift left"), QT_TRANSLATE_NOOP("zq::Steps", "Shift right")};
    ChangeCurrentLevel(session, QCoreApplication::translate("zq::Steps", Names[static_cast<int>(direction)]),
                       [&](LevelSet& levels, int level) { ShiftEditableCells(levels, level, direction); });
}

void EmptyCells(EditingSession& session, const CellRegion& region, const char* what)
{
    // A region with no editable part returns before Edit is called, so it makes no step.
    const auto part = EditablePart(region);
    if (!part)
        return;
    const int level = session.Document().CurrentLevel();
    session.Edit(StepInLevel(QCoreApplication::translate("zq::Steps", what), level),
                 [&](LevelDocument& document) { document.FillCells(level, *part, bcEmpty); });
}

CellRegion PasteCells(EditingSession& session, const CellBlock& block, int top, int left)
{
    // The upper bound is the last top row at which the block still fits: if the area's bottom were
    // 20, a block of 3 rows could start no lower than 18 and would cover 18 to 20. The block must
    // not be larger than the area, as std::clamp needs a lower bound that is not above the upper
    // one.
    top = std::clamp(top, EditableArea.top, EditableArea.bottom + 1 - block.rows);
    left = std::clamp(left, EditableArea.left, EditableArea.right + 1 - block.columns);
    const EmptyCellMode empty =
        session.Selection().TransparentEmptyCells() ? EmptyCellMode::Transparent : EmptyCellMode::Replace;
    ChangeCurrentLevel(session, QCoreApplication::translate("zq::Steps", "Paste cells"),
                       [&](LevelSet& levels, int level) { PutCells(levels, level, block, top, left, empty); });
    // Bounds are inclusive, hence the - 1: two rows placed at top 5 cover rows 5 to 6. The place
    // given is the one after clamping.
    return {top, left, top + block.rows - 1, left + block.columns - 1};
}

void PlaceStamp(EditingSession& session, const QString& name, const CellBlock& stamp, GridCell at, MirrorLines mirrors)
{
    const EmptyCellMode empty =
        session.Selection().TransparentEmptyCells() ? EmptyCellMode::Transparent : EmptyCellMode::Replace;
    //: %1 is the stamp's name
    ChangeCurrentLevel(session, QCoreApplication::translate("zq::Steps", "Stamp %1").arg(name),
                       [&](LevelSet& levels, int current) {
                           PutStamp(levels, current, stamp, {at, empty, mirrors});
                       });
}

} // namespace zq
