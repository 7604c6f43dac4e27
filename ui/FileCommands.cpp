/*
 * Builds the File menu and passes its commands to the editing session. Control also runs back:
 * when the session needs a save name, it calls the chooser set in the constructor, which runs the
 * save dialog. Open from the menu settles unsaved changes before it asks for a path, while a
 * recent or dropped file brings its path along and goes straight to the session's Open.
 */
#include "ui/FileCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "editing/EditingSession.h"
#include "platform/EventGuard.h"
#include "ui/FileDrop.h"
#include "ui/GameFileDialog.h"
#include "ui/NamedItems.h"
#include "ui/Questions.h"
#include "ui/RecentFiles.h"
#include "ui/StatusLine.h"

namespace zq {

namespace {

// The platform's key for a standard command, or the usual one where the platform names none (the
// platform without a desktop names no key for Save as and Quit).
QKeySequence StandardKey(QKeySequence::StandardKey command, const QKeySequence& usual)
{
    // A platform may bind several keys to one command; the item gets just the first.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    return keys.isEmpty() ? usual : keys.constFirst();
}

} // namespace

// The dialog pointers are held by reference, so the caller's two variables must outlive this
// object. Items appear in the menu in the order they are made here.
FileCommands::FileCommands(QMainWindow* window, QMenuBar* menuBar, EditingSession& session,
                           QFileDialog*& openDialog, QFileDialog*& saveDialog)
    : QObject(window)
    , window_(window)
    , session_(session)
    , openDialog_(openDialog)
    , saveDialog_(saveDialog)
{
    setObjectName(QStringLiteral("fileCommands"));
    menu_ = Named(menuBar->addMenu(QStringLiteral("&File")), "File1");
    open_ = MenuItem(menu_, "Open1", "&Open");
    open_->setShortcut(StandardKey(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    save_ = MenuItem(menu_, "Save1", "&Save");
    save_->setShortcut(StandardKey(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    saveAs_ = MenuItem(menu_, "Saveas1", "Save as ...");
    saveAs_->setShortcut(StandardKey(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    recentFiles_ = Named(menu_->addMenu(tr("&Recent files")), "RecentFiles1");
    separator_ = Named(menu_->addSeparator(), "N1");
    exit_ = MenuItem(menu_, "Exit1", "&Exit");
    exit_->setShortcut(StandardKey(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // The session asks for the save name in the save dialog.
    session_.SetSaveNameChooser([this] { return SaveDialog()->Run(); });
}

QAction* FileCommands::RecentFilesItem() const
{
    // The action that stands for the submenu in the File menu, so callers can place or find it
    // like a plain item.
    return recentFiles_->menuAction();
}

void FileCommands::OfferRecentFilesAndDrops(StatusLine& statusLine)
{
    auto* const recentFiles = new RecentFiles(recentFiles_, window_);
    // Both signals feed the list, so a file saved under a new name is listed as well as one
    // opened.
    connect(&session_, &EditingSession::gameFileOpened, recentFiles, Guarded(recentFiles, &RecentFiles::Add));
    connect(&session_, &EditingSession::gameFileSaved, recentFiles, Guarded(recentFiles, &RecentFiles::Add));
    const auto open = Guarded([this](const QString& path) { session_.Open(path); });
    connect(recentFiles, &RecentFiles::openRequested, this, open);

    fileDrop_ = new FileDrop(window_);
    connect(fileDrop_, &FileDrop::fileDropped, this, open);
    connect(fileDrop_, &FileDrop::refused, &statusLine, &StatusLine::ShowNote);
}

void FileCommands::StopTakingDrops()
{
    // Cleared after the delete, so a second call, or one before any drop was offered, does
    // nothing.
    delete fileDrop_;
    fileDrop_ = nullptr;
}

GameFileDialog* FileCommands::OpenDialog()
{
    if (openDialog_ == nullptr)
        openDialog_ = new GameFileDialog(window_, QStringLiteral("dlgOpen"), QFileDialog::AcceptOpen);
    // The cast holds only while nothing but a GameFileDialog is ever put in the shared pointer.
    return static_cast<GameFileDialog*>(openDialog_);
}

GameFileDialog* FileCommands::SaveDialog()
{
    if (saveDialog_ == nullptr) {
        auto* dialog = new GameFileDialog(window_, QStringLiteral("dlgSave"), QFileDialog::AcceptSave);
        // Runs while the save dialog is still up, so the question belongs to that dialog; a false
        // answer returns the user to it to pick another name.
        dialog->SetConfirmation([this, dialog](const QString& path) {
            WindowQuestions dialogQuestions(dialog);
            return session_.MayReplace(path, dialogQuestions);
        });
        saveDialog_ = dialog;
    }
    return static_cast<GameFileDialog*>(saveDialog_);
}

void FileCommands::Open()
{
    // Asked first, so a refusal ends the command before any file dialog shows.
    if (!session_.SettleUnsavedChanges(tr("opening another file")))
        return;
    const QString path = ChooseGameFile();
    if (!path.isEmpty())
        session_.LoadChosenFile(path);
}

QString FileCommands::ChooseGameFile()
{
    return OpenDialog()->Run();
}

void FileCommands::Save()
{
    session_.Save();
}

void FileCommands::SaveAs()
{
    session_.SaveAs();
}

bool FileCommands::MayClose()
{
    return session_.SettleUnsavedChanges(tr("closing"));
}

} // namespace zq
