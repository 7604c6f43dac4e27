// The File menu: Open, Save, Save as and Exit, and the two file dialogs they use.
#include "ui/Editor.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QUndoStack>

#include "level/ProgramFile.h"
#include "ui/About.h"
#include "ui/FileSafetyQuestions.h"
#include "ui/Unit2.h"

namespace zq {

namespace {

QFileDialog* GameFileDialog(QWidget* owner, const char* name, QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog(owner);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Qt matches name filters in any letter case, so ZELMO.PRG is listed.
    dialog->setNameFilter(QStringLiteral("Commodore files (*.prg)"));
    // Any file: the open dialog hands a typed name of a missing file on to the load, which reports it.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(mode);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setDefaultSuffix(QString());
    return dialog;
}

std::string FileSystemName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

QFileDialog* TForm1::OpenDialog()
{
    if (dlgOpen == nullptr)
        dlgOpen = GameFileDialog(this, "dlgOpen", QFileDialog::AcceptOpen);
    return dlgOpen;
}

QFileDialog* TForm1::SaveDialog()
{
    if (dlgSave == nullptr)
        dlgSave = GameFileDialog(this, "dlgSave", QFileDialog::AcceptSave);
    return dlgSave;
}

QString TForm1::RunFileDialog(QFileDialog* dialog, QString& lastConfirmed)
{
    // The working directory as it is now; a dialog keeps the folder it was last given otherwise. The
    // offered name is the last one confirmed, not whatever was typed before a cancel.
    dialog->setDirectory(QDir::currentPath());
    dialog->selectFile(lastConfirmed);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    lastConfirmed = dialog->selectedFiles().constFirst();
    return lastConfirmed;
}

void TForm1::Open1Click()
{
    if (!SettleUnsavedChanges(QStringLiteral("opening another file")))
        return;
    const QString path = RunFileDialog(OpenDialog(), lastOpenPath_);
    if (path.isEmpty())
        return;
    LoadProgramFile(document_, FileSystemName(path));
    StartNewHistory();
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
    SaveProgramFile(document_, document_.CurrentFileName());
    savedFile.RecordSave(document_.CurrentFileName(), document_.CurrentFileName(), document_.Levels(),
                         document_.UnlimitedLives());
    undoStack->setClean();
    return true;
}

bool TForm1::SaveThroughDialog()
{
    const QString path = RunFileDialog(SaveDialog(), lastSavePath_);
    if (path.isEmpty())
        return false;
    SaveProgramFile(document_, FileSystemName(path));
    savedFile.RecordSave(document_.CurrentFileName(), FileSystemName(path), document_.Levels(),
                         document_.UnlimitedLives());
    undoStack->setClean();
    return true;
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
