#pragma once
#include <QObject>
#include <QString>
#include <functional>

#include "view/Tiles.h"

class QAction;
class QMainWindow;
class QMenu;

namespace zq {

class EditingSession;

// The commands of the program's windows, in one window: File, Open in new window... (Ctrl+Shift+O)
// opens a game file in a window of its own, or brings the window that has it open to the front; File,
// Close window (Ctrl+W) closes this window as its close control does; the Window menu lists the open
// windows by their game files, this one checked, and brings the one chosen to the front. A file that the
// window's own Open, Recent files or a drop would load while another window has it open brings that
// window to the front instead, this one left as it is.
class WindowCommands : public QObject {
    Q_OBJECT
public:
    // The items go into file after openItem and before exitItem, the Window menu before helpMenu on
    // the window's menu bar; session is the window's, tiles those a new window is made with. chooseFile
    // asks for the game file to open, as File, Open does (an empty text: cancelled).
    WindowCommands(QMainWindow& window, QMenu* file, QAction* openItem, QAction* exitItem, QMenu* helpMenu,
                   EditingSession& session, const TileSet& tiles, std::function<QString()> chooseFile);

    QAction* OpenInNewWindow() const { return openInNewWindow_; }
    QAction* CloseWindow() const { return closeWindow_; }
    QMenu* WindowMenu() const { return windowMenu_; }

private:
    void OpenInNewWindowClick();
    void FillWindowMenu();
    bool BringOtherWindowToFront(const std::string& name);

    QMainWindow& window_;
    const TileSet& tiles_;
    std::function<QString()> chooseFile_;
    QAction* openInNewWindow_;
    QAction* closeWindow_;
    QMenu* windowMenu_;
};

} // namespace zq
