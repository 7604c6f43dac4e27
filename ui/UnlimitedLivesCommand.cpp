/*
 * Redo writes the stored value and undo its opposite, each to the level window attached at that
 * moment, since the command keeps no pointer.
 */
#include "ui/UnlimitedLivesCommand.h"

#include <utility>

#include "level/LevelWindow.h"

namespace zq {

UnlimitedLivesCommand::UnlimitedLivesCommand(bool on)
    : QUndoCommand(QStringLiteral("Unlimited lives"))
    , on_(on)
{
}

void UnlimitedLivesCommand::undo()
{
    AttachedLevelWindow().SetUnlimitedLives(!on_);
}

void UnlimitedLivesCommand::redo()
{
    if (std::exchange(alreadyDone_, false))
        return;
    AttachedLevelWindow().SetUnlimitedLives(on_);
}

} // namespace zq
