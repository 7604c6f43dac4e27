/*
 * Swaps the whole edited state of a document between two snapshots, one for undo and one for redo.
 * Both go through Apply, and the document must outlive the command.
 */
#include "ui/RecoveredChangesCommand.h"

#include <utility>

namespace zq {

EditedState EditedState::Take(const LevelDocument& document)
{
    return {document.Levels(), document.UnlimitedLives(), static_cast<std::uint8_t>(document.CurrentLevel())};
}

RecoveredChangesCommand::RecoveredChangesCommand(LevelDocument& document, EditedState before, EditedState after)
    : QUndoCommand(QStringLiteral("Recovered changes"))
    , document_(document)
    , before_(std::move(before))
    , after_(std::move(after))
{
}

void RecoveredChangesCommand::undo()
{
    Apply(before_);
}

void RecoveredChangesCommand::redo()
{
    Apply(after_);
}

void RecoveredChangesCommand::Apply(const EditedState& state)
{
    // The level is selected after the replacement, so that it applies to the new set.
    document_.ReplaceLevelSet(state.levels, state.unlimitedLives, document_.CurrentFileName());
    if (state.currentLevel != 1)
        document_.SetCurrentLevel(state.currentLevel);
}

} // namespace zq
