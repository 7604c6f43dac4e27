#pragma once
#include <QUndoCommand>
#include <cstdint>

#include "level/LevelDocument.h"
#include "level/LevelSet.h"

namespace zq {

// Everything a user can change, of all levels at once.
struct EditedState {
    LevelSet levels;
    bool unlimitedLives = false;
    std::uint8_t currentLevel = 1;

    static EditedState Take(const LevelDocument& document);
};

// Unsaved changes put back from a recovery file over the game file they belong to: one step of the
// history, whose undo puts the file's levels back into the document and whose redo the recovered ones.
// The document keeps its file name; the windows follow it. Pushing the command makes the change.
class RecoveredChangesCommand : public QUndoCommand {
public:
    RecoveredChangesCommand(LevelDocument& document, EditedState before, EditedState after);

    void undo() override;
    void redo() override;

private:
    void Apply(const EditedState& state);

    LevelDocument& document_;
    EditedState before_;
    EditedState after_;
};

} // namespace zq
