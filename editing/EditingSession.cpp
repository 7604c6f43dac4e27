#include "editing/EditingSession.h"

#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

#include "level/ProgramFile.h"
#include "platform/SameFile.h"

namespace zq {

namespace {

std::string FileSystemName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString ShownName(const std::string& name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}

} // namespace

EditingSession::EditingSession(SessionQuestions& questions)
    : questions_(questions)
{
    history_.setObjectName(QStringLiteral("undoStack"));
}

EditingSession::~EditingSession()
{
    // The history is emptied as it goes: that is no change of the user's, and nobody is told of it.
    history_.blockSignals(true);
}

void EditingSession::Edit(const QString& what, const std::function<void(LevelDocument&)>& change, StepMerge merge)
{
    const int currentLevelBefore = document_.CurrentLevel();
    const LevelSet levelsBefore = document_.Levels();
    const bool livesBefore = document_.UnlimitedLives();
    const QScopedValueRollback<bool> editing(editing_, true);
    {
        const LevelDocument::ChangeGroup group(document_);
        change(document_);
    }
    EditSides sides(currentLevelBefore, levelsBefore, livesBefore, document_);
    if (!EditSides::ChangesNothing(sides.before, sides.after))
        history_.push(new EditCommand(document_, what, std::move(sides), merge));
}

void EditingSession::Undo()
{
    history_.undo();
}

void EditingSession::Redo()
{
    history_.redo();
}

bool EditingSession::Load(const std::string& name, const std::string& entry)
{
    const auto choose = [this](const std::string& fileName, const GameContainer& container,
                               const std::vector<std::size_t>& programs) {
        return questions_.ChooseEntry(fileName, container, programs);
    };
    if (!gameFile_.Load(document_, name, entry, choose))
        return false;
    StartNewHistory();
    return true;
}

bool EditingSession::Open(const QString& path)
{
    if (!SettleUnsavedChanges(tr("opening another file")))
        return false;
    LoadChosenFile(path);
    return true;
}

void EditingSession::LoadAtStart(const std::string& name, const std::string& entry)
{
    if (Load(name, entry) && FileSystemName(ShownName(name)) == name)
        emit gameFileOpened(ShownName(name));
}

void EditingSession::LoadChosenFile(const QString& path)
{
    const std::string name = FileSystemName(path);
    if (openElsewhere_ && !IsCaptionFile(name) && openElsewhere_(name))
        return;
    if (Load(name))
        emit gameFileOpened(path);
}

void EditingSession::StartNewHistory()
{
    history_.clear();
    savedFile_.RecordLoad(document_.CurrentFileName(), document_.Levels());
}

bool EditingSession::IsCaptionFile(const std::string& name) const
{
    return !document_.CurrentFileName().empty() &&
           IsSameFile(SaveTargetName(document_.CurrentFileName()), SaveTargetName(name));
}

bool EditingSession::MayReplace(const QString& path, SessionQuestions& asker)
{
    const std::string name = FileSystemName(path);
    const QFileInfo target(ShownName(SaveTargetName(name)));
    if (!target.exists() || IsCaptionFile(name))
        return true;
    return asker.AskToReplaceFile(target.fileName());
}

bool EditingSession::Save()
{
    if (document_.CurrentFileName().empty())
        return SaveAs();
    // Asked once the save holds the file's lock, so that a change another program made while the save
    // waited for the lock is asked about as well.
    const auto mayWriteOver = [this] {
        return !savedFile_.ChangedOnDisk(document_.CurrentFileName()) ||
               questions_.AskToSaveOverChangedFile(ShownName(document_.CurrentFileName()));
    };
    if (!SaveInto(document_.CurrentFileName(), mayWriteOver))
        return false;
    history_.setClean();
    return true;
}

bool EditingSession::SaveAs()
{
    const QString path = chooseSaveName_ ? chooseSaveName_() : QString();
    if (path.isEmpty())
        return false;
    // The levels are saved when they reach the file that Save writes; a copy elsewhere leaves them
    // unsaved. With nothing loaded there is no such file, and any file saved into holds them. Asked
    // after the save, so that the answer is about the file as the save left it.
    const std::string name = FileSystemName(path);
    SaveInto(name);
    if (document_.CurrentFileName().empty() || IsCaptionFile(name))
        history_.setClean();
    return true;
}

bool EditingSession::SaveInto(const std::string& name, const std::function<bool()>& mayWriteOver)
{
    if (!gameFile_.Save(document_, name, mayWriteOver))
        return false;
    savedFile_.RecordSave(document_.CurrentFileName(), name, document_.Levels(), document_.UnlimitedLives());
    emit gameFileSaved(ShownName(name));
    return true;
}

bool EditingSession::SettleUnsavedChanges(const QString& beforeWhat)
{
    if (history_.isClean())
        return true;
    const std::string& currentFileName = document_.CurrentFileName();
    const QString fileName = currentFileName.empty() ? tr("the levels") : ShownName(currentFileName);
    //: %1 is the file, %2 what comes after ("closing", "opening another file", "logging out").
    const QString question = tr("Save changes to %1 before %2?").arg(fileName, beforeWhat);
    switch (questions_.AskToSaveChanges(question)) {
    case SaveChangesAnswer::Save:
        // A failed save is reported, and the changes are kept.
        try {
            return Save();
        } catch (...) {
            questions_.ReportCurrentFailure();
            return false;
        }
    case SaveChangesAnswer::Discard: return true;
    case SaveChangesAnswer::Cancel: return false;
    }
    return false;
}

} // namespace zq
