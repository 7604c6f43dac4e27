#pragma once
#include <QObject>
#include <QString>

class QAction;
class QFileDialog;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace zq {

class EditingSession;
class FileDrop;
class GameFileDialog;
class StatusLine;

// The File menu's own commands: Open, Save, Save as, Recent files and Exit, the file dialogs they ask
// in, a game file dropped on the window, and the question about unsaved changes before closing. The
// session makes every load and save; the window's handlers of the items call the commands below.
class FileCommands : public QObject {
    Q_OBJECT
public:
    // The menu goes first on menuBar. The two file dialogs are made on their first use (each takes a
    // noticeable part of a start-up), kept in openDialog and saveDialog, and live as long as the
    // window, remembering the path last confirmed in them.
    FileCommands(QMainWindow* window, QMenuBar* menuBar, EditingSession& session, QFileDialog*& openDialog,
                 QFileDialog*& saveDialog);

    QMenu* Menu() const { return menu_; }
    QAction* OpenItem() const { return open_; }
    QAction* SaveItem() const { return save_; }
    QAction* SaveAsItem() const { return saveAs_; }
    QAction* RecentFilesItem() const;
    QAction* Separator() const { return separator_; }
    QAction* ExitItem() const { return exit_; }

    // Asks about unsaved changes, then for the file to open.
    void Open();
    void Save();
    void SaveAs();
    // Whether the window may close, after asking about unsaved changes.
    bool MayClose();

    // Recent files and files dropped on the window open as Open does; a refused drop is told in the
    // status line.
    void OfferRecentFilesAndDrops(StatusLine& statusLine);
    // The drop watches the window's events: it goes before the window stops being whole.
    void StopTakingDrops();

private:
    GameFileDialog* OpenDialog();
    GameFileDialog* SaveDialog();

    QMainWindow* window_;
    EditingSession& session_;
    QFileDialog*& openDialog_;
    QFileDialog*& saveDialog_;
    QMenu* menu_;
    QAction* open_;
    QAction* save_;
    QAction* saveAs_;
    QMenu* recentFiles_;
    QAction* separator_;
    QAction* exit_;
    FileDrop* fileDrop_ = nullptr;
};

} // namespace zq
