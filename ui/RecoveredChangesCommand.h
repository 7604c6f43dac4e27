#pragma once
#include <QUndoCommand>
#include <cstdint>

#include "level/LevelSet.h"

namespace zq {

// Everything a user can change, of all levels at once.
struct EditedState {
    LevelSet levels;
    bool unlimitedLives = false;
    std::uint8_t currentLevel = 1;
};

// Unsaved changes put back from a recovery file over the game file they belong to: one step of the
// history, whose undo shows the file as it was and whose redo the recovered levels.
class RecoveredChangesCommand : public QUndoCommand {
public:
    RecoveredChangesCommand(EditedState before, EditedState after);

    void undo() override;
    void redo() override;

private:
    static void Show(const EditedState& state);

    EditedState before_;
    EditedState after_;
};

} // namespace zq
