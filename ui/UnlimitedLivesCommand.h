#pragma once
#include <QUndoCommand>

namespace zq {

// A click of the unlimited-lives check box. The flag belongs to the whole file, so undo and redo set
// the box and leave the current level where it is. The box is toggled already when the command is
// pushed: its first redo does nothing.
class UnlimitedLivesCommand : public QUndoCommand {
public:
    explicit UnlimitedLivesCommand(bool on);

    void undo() override;
    void redo() override;

private:
    bool on_;
    bool alreadyDone_ = true;
};

} // namespace zq
