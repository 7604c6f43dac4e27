#include "ui/RecoveredChangesCommand.h"

#include <utility>

#include "level/LevelWindow.h"

namespace zq {

RecoveredChangesCommand::RecoveredChangesCommand(EditedState before, EditedState after)
    : QUndoCommand(QStringLiteral("Recovered changes"))
    , before_(std::move(before))
    , after_(std::move(after))
{
}

void RecoveredChangesCommand::undo()
{
    Show(before_);
}

void RecoveredChangesCommand::redo()
{
    Show(after_);
}

void RecoveredChangesCommand::Show(const EditedState& state)
{
    Levels = state.levels;
    CurrentLevel = state.currentLevel;
    LevelWindow& window = AttachedLevelWindow();
    window.SetUnlimitedLives(state.unlimitedLives);
    window.ShowLevel();
}

} // namespace zq
