// The File menu: Open, Save, Save as and Exit, and the two file dialogs they use.
#include "ui/Editor.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QUndoStack>

#include "level/ProgramFile.h"
#include "ui/About.h"
#include "ui/Unit2.h"
#include "ui/WindowSettings.h"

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
    // A folder kept from an earlier use of the dialog comes first, while it exists.
    const QString keptFolder = KeptDialogFolder(*dialog);
    dialog->setDirectory(!keptFolder.isEmpty() && QFileInfo(keptFolder).isDir() ? keptFolder : QDir::currentPath());
    dialog->selectFile(lastConfirmed);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    lastConfirmed = dialog->selectedFiles().constFirst();
    KeepDialogFolder(*dialog, lastConfirmed);
    return lastConfirmed;
}

void TForm1::Open1Click()
{
    if (!SettleUnsavedChanges(QStringLiteral("opening another file")))
        return;
    const QString path = RunFileDialog(OpenDialog(), lastOpenPath_);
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
    SaveInto(document_.CurrentFileName());
    return true;
}

bool TForm1::SaveThroughDialog()
{
    const QString path = RunFileDialog(SaveDialog(), lastSavePath_);
    if (path.isEmpty())
        return false;
    SaveInto(FileSystemName(path));
    return true;
}

void TForm1::SaveInto(const std::string& name)
{
    SaveProgramFile(document_, name);
    undoStack->setClean();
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
