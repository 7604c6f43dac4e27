/*
 * Hands a tool the session's document, selection and stroke numbers, and turns its list of cells
 * into one mirrored edit.
 */
#include "ui/tools/ToolContext.h"

#include "editing/CellEdits.h"
#include "editing/EditingSession.h"

namespace zq {

const LevelDocument& ToolContext::Document() const
{
    return session_.Document();
}

CellSelection& ToolContext::Selection()
{
    return session_.Selection();
}

// The session's numbers: a move of selected cells takes its number there too.
int ToolContext::NewStrokeNumber()
{
    return session_.NewStrokeNumber();
}

std::vector<GridCell> ToolContext::CellsPutInto(const std::vector<GridCell>& cells) const
{
    return MirroredCells(cells, mirrors_);
}

void ToolContext::PutBricks(const QString& what, const std::vector<GridCell>& cells, const ToolPress& press,
                            int strokeNumber)
{
    // The mirror cells join the list before the edit, so they land in the same history step as the
    // cells themselves.
    const std::vector<GridCell> into = CellsPutInto(cells);
    session_.Edit(
        StepInLevel(what, session_.Document().CurrentLevel()),
        [&](LevelDocument& document) { PaintCells(document, into, press.button, press.shift, press.ctrl); },
        strokeNumber != 0 ? StepMerge::Stroke(strokeNumber) : StepMerge{});
}

void ToolContext::ChooseStamp(std::optional<ChosenStamp> stamp)
{
    // Stored before the signal goes out, so that a slot reading Stamp() finds the new choice;
    // nullopt clears it.
    stamp_ = std::move(stamp);
    emit toolChanged();
}

} // namespace zq
