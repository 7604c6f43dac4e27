#pragma once
#include <QUndoCommand>

#include "ui/LevelSnapshot.h"

namespace zq {

// One user change of one level, as the level was before and after it. Undo and redo put the level
// back into that state, make it the current level and show it, panel and playfield.
//
// The change is already made when the command is pushed: its first redo does nothing.
//
// The cells of one paint stroke are pushed one by one as they are painted and merge into one command,
// so the history is always up to date, also while the mouse button is still held.
class LevelEditCommand : public QUndoCommand {
public:
    // strokeNumber: the paint stroke the change belongs to, or 0 for a change that is a step by itself.
    LevelEditCommand(const QString& text, LevelSnapshot before, LevelSnapshot after, int strokeNumber = 0);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    static void Show(const LevelSnapshot& state);

    LevelSnapshot before_;
    LevelSnapshot after_;
    int strokeNumber_;
    bool alreadyDone_ = true;
};

} // namespace zq
