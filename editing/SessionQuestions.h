#pragma once
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zq {

struct GameContainer;

enum class SaveChangesAnswer { Save, Discard, Cancel };

// What the editing session asks of its user before it acts, and the report of a save that failed while
// it asked. The window answers with its message boxes; a test answers by itself.
class SessionQuestions {
public:
    // Whether to save the unsaved changes before they would be thrown away (question is the whole text,
    // "Save changes to NAME before closing?").
    virtual SaveChangesAnswer AskToSaveChanges(const QString& question) = 0;
    // Whether a save may replace fileName, a file other than the one the levels belong to.
    virtual bool AskToReplaceFile(const QString& fileName) = 0;
    // Whether a save may go over fileName, which another program changed since it was read.
    virtual bool AskToSaveOverChangedFile(const QString& fileName) = 0;
    // Which program of a disk image, PC64 file or tape archive holds the game, where that is not clear:
    // the file's name, the container and the indexes of its programs; the one chosen, or nothing when
    // the user cancelled.
    virtual std::optional<std::size_t> ChooseEntry(const std::string& fileName, const GameContainer& container,
                                                   const std::vector<std::size_t>& programs) = 0;
    // Reports the failure in flight; called inside the catch block of a save that failed after the user
    // chose to save, whose failure the session does not raise.
    virtual void ReportCurrentFailure() = 0;

protected:
    ~SessionQuestions() = default;
};

} // namespace zq
