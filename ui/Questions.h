#pragma once
#include <QString>
#include <functional>

#include "editing/SessionQuestions.h"

class QWidget;

namespace zq {

// The questions the editor asks before it acts. Each is a modal box owned by owner, with the
// application title as caption and the question as plain text.

// Whether to save the unsaved changes before they would be thrown away: Save (the default), Discard
// and Cancel (Esc; also closing the box by its title bar).
SaveChangesAnswer AskToSaveChanges(QWidget* owner, const QString& question);

// "NAME already exists. Do you want to replace it?" before a save replaces a file other than the one the
// levels belong to: Yes and No, No the default and Esc; true for Yes.
bool AskToReplaceFile(QWidget* owner, const QString& name);

// "NAME was changed by another program since it was opened. Save over it anyway?": Yes and No, No the
// default and Esc; true for Yes.
bool AskToSaveOverChangedFile(QWidget* owner, const QString& fileName);

// "Unsaved changes to NAME from TIME were recovered. Restore them?": Restore (the default) and Discard;
// true for Restore. The box cannot be closed without an answer.
bool AskToRestoreRecovery(QWidget* owner, const QString& fileName, const QString& time);

// "The recovery file NAME cannot be read: it holds no changes that could be restored. Remove it?": Remove
// and Keep, Keep the default and Esc; true for Remove. A file kept is named again at the next start.
bool AskToRemoveUnreadableRecovery(QWidget* owner, const QString& path);

// Whether to duplicate a level although the last level drops off the end: Yes and No, No the default;
// true for Yes.
bool AskToDuplicateLevel(QWidget* owner, const QString& question);

// "The game is still running in PROGRAM. Start another one?" before a test play while the emulator of an
// earlier one runs: Yes and No, No the default and Esc; true for Yes.
bool AskToStartAnotherTestPlay(QWidget* owner, const QString& program);

// "There is a stamp named "NAME" already. Do you want to replace it?" before a stamp is saved over
// another: Yes and No, No the default and Esc; true for Yes.
bool AskToReplaceStamp(QWidget* owner, const QString& name);

// "Delete the stamp "NAME"?": Yes and No, No the default and Esc; true for Yes.
bool AskToDeleteStamp(QWidget* owner, const QString& name);

// The editing session's questions, asked in boxes owned by owner, and its failures shown in the error
// report.
class WindowQuestions final : public SessionQuestions {
public:
    explicit WindowQuestions(QWidget* owner)
        : owner_(owner)
    {
    }
    SaveChangesAnswer AskToSaveChanges(const QString& question) override;
    bool AskToReplaceFile(const QString& fileName) override;
    bool AskToSaveOverChangedFile(const QString& fileName) override;
    // In an EntryChooser owned by the owner.
    std::optional<std::size_t> ChooseEntry(const std::string& fileName, const GameContainer& container,
                                           const std::vector<std::size_t>& programs) override;
    void ReportCurrentFailure() override;

private:
    QWidget* owner_;
};

// The one seam for tests: while a responder is set, no box is shown and the responder answers every
// question instead. kind names the question (the object name its box has: "saveChangesQuestion",
// "replaceFileQuestion", "changedFileQuestion", "restoreRecoveryQuestion", "unreadableRecoveryQuestion", "duplicateQuestion",
// "anotherTestPlayQuestion", "replaceStampQuestion", "deleteStampQuestion").
enum class Answer { Yes, No, Cancel };
struct AskedQuestion {
    QString kind;
    QString caption;
    QString text;
};
using QuestionResponder = std::function<Answer(const AskedQuestion& question)>;
void SetQuestionResponder(QuestionResponder responder);

} // namespace zq
