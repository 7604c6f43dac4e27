#include "editing/EditCommand.h"

#include <algorithm>
#include <utility>

namespace zq {

EditSides::EditSides(int currentLevelBefore, const LevelSet& levelsBefore, bool livesBefore,
                     const LevelDocument& after)
{
    before.currentLevel = currentLevelBefore;
    before.unlimitedLives = livesBefore;
    this->after.currentLevel = after.CurrentLevel();
    this->after.unlimitedLives = after.UnlimitedLives();
    const LevelSet& levelsAfter = after.Levels();
    if (levelsBefore.ProgramImage != levelsAfter.ProgramImage || levelsBefore.ProgramTail != levelsAfter.ProgramTail) {
        before.program = ProgramBytes{levelsBefore.ProgramImage, levelsBefore.ProgramTail};
        this->after.program = ProgramBytes{levelsAfter.ProgramImage, levelsAfter.ProgramTail};
    }
    for (const int level : LevelsThatDiffer(levelsBefore, after.Levels())) {
        before.levels.push_back(LevelSnapshot::Take(levelsBefore, level));
        this->after.levels.push_back(LevelSnapshot::Take(after.Levels(), level));
    }
}

EditCommand::EditCommand(LevelDocument& document, const QString& text, EditSides sides, StepMerge merge)
    : QUndoCommand(text)
    , document_(document)
    , before_(std::move(sides.before))
    , after_(std::move(sides.after))
    , merge_(merge)
{
}

void EditCommand::undo()
{
    Apply(before_);
}

void EditCommand::redo()
{
    if (std::exchange(alreadyDone_, false))
        return;
    Apply(after_);
}

void EditCommand::Apply(const EditState& state)
{
    const LevelDocument::ChangeGroup group(document_);
    if (before_.levels != after_.levels) {
        document_.RestoreLevels(state.levels);
        document_.SetCurrentLevel(state.currentLevel);
    } else if (before_.currentLevel != after_.currentLevel) {
        document_.SetCurrentLevel(state.currentLevel);
    }
    if (before_.unlimitedLives != after_.unlimitedLives)
        document_.SetUnlimitedLives(state.unlimitedLives);
    if (state.program)
        document_.SetProgramBytes(state.program->image, state.program->tail);
}

int EditCommand::id() const
{
    // Qt merges only commands of one id; the key of the merge decides the rest.
    return merge_.kind == StepMerge::Kind::None ? -1 : static_cast<int>(merge_.kind);
}

bool EditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const EditCommand*>(other);
    if (next->merge_ != merge_ || next->after_.currentLevel != after_.currentLevel)
        return false;
    // A stroke paints one level, an attribute belongs to one; the two sides of the merged step hold
    // the levels either step changed.
    for (std::size_t i = 0; i < next->after_.levels.size(); ++i) {
        const LevelSnapshot& changed = next->after_.levels[i];
        const auto known = std::ranges::find(after_.levels, changed.level, &LevelSnapshot::level);
        if (known != after_.levels.end()) {
            *known = changed;
        } else {
            before_.levels.push_back(next->before_.levels[i]);
            after_.levels.push_back(changed);
        }
    }
    after_.unlimitedLives = next->after_.unlimitedLives;
    // A stroke that ends where it began (Shift let go and pressed again over the same cell), or an
    // attribute stepped back to its value, is no step.
    setObsolete(EditSides::ChangesNothing(before_, after_));
    return true;
}

} // namespace zq
