// The File menu: Open, Save, Save as and Exit, and the two file dialogs they use.
#include "ui/Editor.h"

#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

#include "level/ProgramFile.h"
#include "platform/SameFile.h"
#include "ui/About.h"
#include "ui/FileSafetyQuestions.h"
#include "ui/GameFileDialog.h"
#include "ui/ReplaceFileQuestion.h"
#include "ui/Unit2.h"

namespace zq {

namespace {

std::string FileSystemName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

GameFileDialog* TForm1::OpenDialog()
{
    if (dlgOpen == nullptr)
        dlgOpen = new GameFileDialog(this, QStringLiteral("dlgOpen"), QFileDialog::AcceptOpen);
    return static_cast<GameFileDialog*>(dlgOpen);
}

GameFileDialog* TForm1::SaveDialog()
{
    if (dlgSave == nullptr) {
        auto* dialog = new GameFileDialog(this, QStringLiteral("dlgSave"), QFileDialog::AcceptSave);
        dialog->SetConfirmation([this](const QString& path) { return MayReplace(FileSystemName(path)); });
        dlgSave = dialog;
    }
    return static_cast<GameFileDialog*>(dlgSave);
}

bool TForm1::IsCaptionFile(const std::string& name) const
{
    return !document_.CurrentFileName().empty() &&
           IsSameFile(SaveTargetName(document_.CurrentFileName()), SaveTargetName(name));
}

bool TForm1::MayReplace(const std::string& name)
{
    const QFileInfo target(QFile::decodeName(QByteArray::fromStdString(SaveTargetName(name))));
    if (!target.exists() || IsCaptionFile(name))
        return true;
    return AskToReplaceFile(SaveDialog(), target.fileName());
}

void TForm1::Open1Click()
{
    if (!SettleUnsavedChanges(QStringLiteral("opening another file")))
        return;
    const QString path = OpenDialog()->Run();
    if (path.isEmpty())
        return;
    LoadGameFile(path);
}

bool TForm1::OpenGameFile(const QString& path)
{
    if (!SettleUnsavedChanges(QStringLiteral("opening another file")))
        return false;
    LoadGameFile(path);
    return true;
}

void TForm1::LoadGameFile(const QString& path)
{
    LoadProgramFile(document_, FileSystemName(path));
    StartNewHistory();
    emit gameFileOpened(path);
}

void TForm1::Save1Click()
{
    SaveLevels();
}

void TForm1::Saveas1Click()
{
    SaveThroughDialog();
}

bool TForm1::SaveLevels()
{
    if (document_.CurrentFileName().empty())
        return SaveThroughDialog();
    if (savedFile.ChangedOnDisk(document_.CurrentFileName())
        && !AskToSaveOverChangedFile(this, QFile::decodeName(QByteArray::fromStdString(document_.CurrentFileName()))))
        return false;
    SaveInto(document_.CurrentFileName());
    undoStack->setClean();
    return true;
}

bool TForm1::SaveThroughDialog()
{
    const QString path = SaveDialog()->Run();
    if (path.isEmpty())
        return false;
    // The levels are saved when they reach the file that Save writes; a copy elsewhere leaves them
    // unsaved. With nothing loaded there is no such file, and any file saved into holds them. Asked
    // after the save, so that the answer is about the file as the save left it.
    const std::string name = FileSystemName(path);
    SaveInto(name);
    if (document_.CurrentFileName().empty() || IsCaptionFile(name))
        undoStack->setClean();
    return true;
}

void TForm1::SaveInto(const std::string& name)
{
    if (document_.CurrentFileName().empty())
        SaveLevelsIntoGameFile(document_, name);
    else
        SaveProgramFile(document_, name);
    savedFile.RecordSave(document_.CurrentFileName(), name, document_.Levels(), document_.UnlimitedLives());
    emit gameFileSaved(QFile::decodeName(QByteArray::fromStdString(name)));
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::Help2Click()
{
    if (Form2 != nullptr)
        Form2->exec();
}

void TForm1::About1Click()
{
    ShowAbout();
}

} // namespace zq
