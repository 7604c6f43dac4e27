// The File menu: Open, Save, Save as and Exit, and the two file dialogs they use.
#include "ui/Editor.h"

#include "ui/About.h"
#include "ui/GameFileDialog.h"
#include "ui/OpenWindows.h"
#include "ui/Unit2.h"

namespace zq {

// The dialog is made on the first call and kept in dlgOpen, so later calls reuse the same object.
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
        // The dialog calls this back with the path to confirm. The questions are built on the
        // dialog rather than on the main window, because the dialog is the window the user is
        // working in at that moment.
        dialog->SetConfirmation([this, dialog](const QString& path) {
            WindowQuestions dialogQuestions(dialog);
            return session_.MayReplace(path, dialogQuestions);
        });
        dlgSave = dialog;
    }
    return static_cast<GameFileDialog*>(dlgSave);
}

void TForm1::Open1Click()
{
    // Unsaved changes are settled before the dialog appears: a false answer ends the command with
    // the document untouched.
    if (!session_.SettleUnsavedChanges(QStringLiteral("opening another file")))
        return;
    const QString path = OpenDialog()->Run();
    if (!path.isEmpty())
        session_.LoadChosenFile(path);
}

void TForm1::Save1Click()
{
    session_.Save();
}

void TForm1::Saveas1Click()
{
    session_.SaveAs();
}

void TForm1::Exit1Click()
{
    OpenWindows::Instance().CloseAll();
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
