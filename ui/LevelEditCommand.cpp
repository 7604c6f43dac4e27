#include "ui/LevelEditCommand.h"

#include <utility>

#include "level/LevelWindow.h"

namespace zq {

namespace {

constexpr int PaintStrokeId = 1;

} // namespace

LevelEditCommand::LevelEditCommand(const QString& text, LevelSnapshot before, LevelSnapshot after, int strokeNumber)
    : QUndoCommand(text)
    , before_(std::move(before))
    , after_(std::move(after))
    , strokeNumber_(strokeNumber)
{
}

void LevelEditCommand::undo()
{
    Show(before_);
}

void LevelEditCommand::redo()
{
    if (std::exchange(alreadyDone_, false))
        return;
    Show(after_);
}

void LevelEditCommand::Show(const LevelSnapshot& state)
{
    state.Restore();
    CurrentLevel = static_cast<std::uint8_t>(state.level);
    AttachedLevelWindow().ShowLevel();
}

int LevelEditCommand::id() const
{
    return strokeNumber_ != 0 ? PaintStrokeId : -1;
}

bool LevelEditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const LevelEditCommand*>(other);
    if (next->strokeNumber_ != strokeNumber_ || next->after_.level != after_.level)
        return false;
    after_ = next->after_;
    // A stroke that ends where it began (Shift let go and pressed again over the same cell) is no step.
    setObsolete(after_ == before_);
    return true;
}

} // namespace zq
