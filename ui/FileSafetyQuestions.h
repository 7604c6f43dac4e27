#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace zq {

// The questions that guard the user's work against other programs and against an editor that ended
// without saving. Each is a modal box owned by owner, with the application title as caption.

// "NAME was changed by another program since it was opened. Save over it anyway?" with Yes and No, No
// the default and Esc; true for Yes.
bool AskToSaveOverChangedFile(QWidget* owner, const QString& fileName);

// "Unsaved changes to NAME from TIME were recovered. Restore them?" with Restore (the default) and
// Discard; true for Restore. The box cannot be closed without an answer.
bool AskToRestoreRecovery(QWidget* owner, const QString& fileName, const QString& time);

// "The recovery file NAME cannot be read: it holds no changes that could be restored. Remove it?" with
// Remove and Keep, Keep the default and Esc; true for Remove. A file kept is named again at the next
// start.
bool AskToRemoveUnreadableRecovery(QWidget* owner, const QString& path);

// A seam for tests: while set, no box is shown and the responder gets the question and answers it.
using SafetyQuestionResponder = std::function<bool(const QString& caption, const QString& question)>;
void SetSafetyQuestionResponder(SafetyQuestionResponder responder);

} // namespace zq
