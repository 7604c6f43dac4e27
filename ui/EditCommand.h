#pragma once
#include <QUndoCommand>

#include "level/LevelDocument.h"
#include "level/LevelSnapshot.h"

namespace zq {

// What an edit may change: the current level (its cells, name and attributes) and the lives flag.
struct EditState {
    LevelSnapshot level;
    bool unlimitedLives = false;

    static EditState Take(const LevelDocument& document);
    bool operator==(const EditState&) const = default;
};

// One user change of the document, as it was before and after it. Undo and redo put the document back
// into that state through its own calls, and nothing else: a changed level becomes the current one
// again, a change of the lives flag leaves the current level where it is. The windows follow the
// document.
//
// The change is already made when the command is pushed: its first redo does nothing.
//
// The cells of one paint stroke are pushed one by one as they are painted and merge into one command,
// so the history is always up to date, also while the mouse button is still held.
class EditCommand : public QUndoCommand {
public:
    // strokeNumber: the paint stroke the change belongs to, or 0 for a change that is a step by itself.
    EditCommand(LevelDocument& document, const QString& text, EditState before, EditState after,
                int strokeNumber = 0);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(const EditState& state);

    LevelDocument& document_;
    EditState before_;
    EditState after_;
    int strokeNumber_;
    bool alreadyDone_ = true;
};

} // namespace zq
