#pragma once
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <string>

#include "editing/CellSelection.h"
#include "editing/DocumentSignals.h"
#include "editing/EditCommand.h"
#include "editing/SessionQuestions.h"
#include "level/GameFileKeeper.h"
#include "level/LevelDocument.h"
#include "safekeeping/SavedFileRecord.h"

namespace zq {

// One editing of the levels, beside the windows that show it: the document, the history of the user's
// changes, the record of the game file as the last load or save left it and the file's name (held by
// the document). Every change of the levels, every load and save and the question about unsaved
// changes go through here; the windows only show the document and turn the user's input into calls.
//
// The questions it must ask go to its user, questions (the window, with its message boxes).
class EditingSession : public QObject {
    Q_OBJECT
public:
    explicit EditingSession(SessionQuestions& questions);
    ~EditingSession() override;

    LevelDocument& Document() { return document_; }
    const LevelDocument& Document() const { return document_; }
    // The document's announcements as Qt signals, for a view to follow with one connection.
    DocumentSignals& Signals() { return signals_; }
    // The history of the user's changes since the last load; clean where they were last loaded or saved.
    QUndoStack& History() { return history_; }
    const QUndoStack& History() const { return history_; }
    // The cells selected on the current level, which the Select tool spans and moves and the Edit menu's
    // commands take.
    CellSelection& Selection() { return selection_; }
    const CellSelection& Selection() const { return selection_; }
    SavedFileRecord& SavedFile() { return savedFile_; }
    bool HasUnsavedChanges() const { return !history_.isClean(); }

    // Changes the document by change and records it as one step of the history, named what (Edit,
    // Undo and the history show the name); a change that changed nothing is no step. Steps with the
    // same merge that follow each other become one (the cells of a paint stroke, an attribute stepped
    // through its values).
    void Edit(const QString& what, const std::function<void(LevelDocument&)>& change, StepMerge merge = {});
    // A number for the steps of one stroke or move, which no other stroke of this session has.
    int NewStrokeNumber() { return ++strokeNumbers_; }
    // An edit is changing the document now (not an undo, a redo or a step chosen in the history).
    bool IsEditing() const { return editing_; }
    void Undo();
    void Redo();

    // Loads a game file (or the game inside an image, its entry named entry or chosen) and starts a new
    // history; false when the user cancelled the choice of the entry. Failures are raised.
    bool Load(const std::string& name, const std::string& entry = {});
    // The file loaded last, with the container that held the game.
    const GameFileKeeper& GameFile() const { return gameFile_; }
    // Loads a game file the user chose (the question about unsaved changes settled), and tells so;
    // nothing where the file is taken elsewhere (see SetOpenElsewhere). Failures are raised.
    void LoadChosenFile(const QString& path);
    // Where a game file the user chose to open here is open elsewhere (in another window of the
    // program), elsewhere is given its name and gives true when it took the file there: this session
    // then leaves its own levels as they are.
    void SetOpenElsewhere(std::function<bool(const std::string& name)> elsewhere) { openElsewhere_ = std::move(elsewhere); }
    // Whether name is the game file that the caption names and Save writes (any spelling of it). A save
    // elsewhere is a copy, and leaves the levels' saved state as it was.
    bool IsCaptionFile(const std::string& name) const;
    // Loads the game file opened at start (the game inside an image its entry or chosen) and tells so
    // as an open does, where its name can be told as text that names it again. Failures are raised.
    void LoadAtStart(const std::string& name, const std::string& entry);
    // Opens a game file the user chose, after the question about unsaved changes: false when the user
    // cancelled it. A failed load is raised.
    bool Open(const QString& path);
    // After a load by other means (the level set of a recovery): the history starts anew, and the
    // level set counts as saved.
    void StartNewHistory();

    // File, Save and File, Save as; true when the file was written, false when the user cancelled.
    // A successful save into the file that Save writes, or with nothing loaded, marks the level set as
    // saved. Failures are raised.
    bool Save();
    bool SaveAs();
    // Gives the name Save as writes, asked of the user (an empty text: cancelled).
    void SetSaveNameChooser(std::function<QString()> chooser) { chooseSaveName_ = std::move(chooser); }
    // Whether a save under name may go on: yes when it creates a file or writes the file that Save
    // writes, else as the user answers the question before replacing another file, asked of asker (the
    // window's questions while the dialog the name was chosen in is open).
    bool MayReplace(const QString& path, SessionQuestions& asker);

    // Offers to save the unsaved changes before an action that would throw them away (beforeWhat, as
    // "closing"); gives whether the action may go on. A failed save is reported and counts as no.
    bool SettleUnsavedChanges(const QString& beforeWhat);

signals:
    // A game file was opened by the user, or the levels were saved into one.
    void gameFileOpened(const QString& path);
    void gameFileSaved(const QString& path);

private:
    // Writes the levels into a game file (the caller marks them saved where they are); mayWriteOver, as
    // SaveProgramFile takes it, may refuse the write (false). Failures are raised.
    bool SaveInto(const std::string& name, const std::function<bool()>& mayWriteOver = {});
    SessionQuestions& questions_;
    LevelDocument document_;
    DocumentSignals signals_{document_};
    QUndoStack history_;
    CellSelection selection_{*this};
    SavedFileRecord savedFile_;
    std::function<QString()> chooseSaveName_;
    std::function<bool(const std::string&)> openElsewhere_;
    GameFileKeeper gameFile_;
    int strokeNumbers_ = 0;
    bool editing_ = false;
};

} // namespace zq
