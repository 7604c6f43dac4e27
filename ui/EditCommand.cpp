/*
 * Keeps one user change as two states of the document and switches between them on undo and redo.
 * QUndoStack calls redo while pushing, then offers the new command to the one below if their ids
 * match.
 */
#include "ui/EditCommand.h"

#include <utility>

namespace zq {

namespace {

constexpr int PaintStrokeId = 1;

} // namespace

EditState EditState::Take(const LevelDocument& document)
{
    return {LevelSnapshot::Take(document.Levels(), document.CurrentLevel()), document.UnlimitedLives()};
}

EditCommand::EditCommand(LevelDocument& document, const QString& text, EditState before, EditState after,
                         int strokeNumber)
    : QUndoCommand(text)
    , document_(document)
    , before_(std::move(before))
    , after_(std::move(after))
    , strokeNumber_(strokeNumber)
{
}

void EditCommand::undo()
{
    Apply(before_);
}

void EditCommand::redo()
{
    // The exchange clears the flag, so the push changes nothing and later redoes apply after_.
    if (std::exchange(alreadyDone_, false))
        return;
    Apply(after_);
}

void EditCommand::Apply(const EditState& state)
{
    if (before_.level != after_.level) {
        document_.RestoreLevel(state.level);
        document_.SetCurrentLevel(state.level.level);
    }
    if (before_.unlimitedLives != after_.unlimitedLives)
        document_.SetUnlimitedLives(state.unlimitedLives);
}

int EditCommand::id() const
{
    // QUndoStack never merges id -1. All strokes share one id, so mergeWith must tell them apart
    // by number.
    return strokeNumber_ != 0 ? PaintStrokeId : -1;
}

bool EditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const EditCommand*>(other);
    if (next->strokeNumber_ != strokeNumber_ || next->after_.level.level != after_.level.level)
        return false;
    // before_ stays, so one undo takes back the whole stroke.
    after_ = next->after_;
    // A stroke that ends where it began (Shift let go and pressed again over the same cell) is no step.
    setObsolete(after_ == before_);
    return true;
}

} // namespace zq
