/*
 * Adds the commands that deal with several main windows: opening a file in a new window, closing
 * this one, and a Window menu listing those open. The shared OpenWindows instance knows which
 * window has which file; its signals make this object rebuild its menu. Both ways of opening a
 * file ask it first, so that a file already open in another window is brought to the front instead
 * of being loaded twice.
 */
#include "ui/WindowCommands.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "editing/EditingSession.h"
#include "platform/EventGuard.h"
#include "ui/NamedItems.h"
#include "ui/OpenWindows.h"
#include "ui/StartUp.h"

namespace zq {

WindowCommands::WindowCommands(QMainWindow& window, QMenu* file, QAction* openItem, QAction* exitItem,
                               QMenu* helpMenu, EditingSession& session, const TileSet& tiles,
                               std::function<QString()> chooseFile)
    : QObject(&window)
    , window_(window)
    , tiles_(tiles)
    , chooseFile_(std::move(chooseFile))
{
    // If Open is the last item, value() gives null, and insertAction with null appends the new
    // item at the end.
    QAction* const afterOpen = file->actions().value(file->actions().indexOf(openItem) + 1);
    openInNewWindow_ = Named(new QAction(tr("Open in &new window..."), file), "OpenInNewWindow1");
    openInNewWindow_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    file->insertAction(afterOpen, openInNewWindow_);
    closeWindow_ = Named(new QAction(tr("&Close window"), file), "CloseWindow1");
    closeWindow_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    file->insertAction(exitItem, closeWindow_);

    windowMenu_ = Named(new QMenu(tr("&Window"), window.menuBar()), "Window1");
    window.menuBar()->insertMenu(helpMenu->menuAction(), windowMenu_);

    connect(openInNewWindow_, &QAction::triggered, this, Guarded(this, &WindowCommands::OpenInNewWindowClick));
    // close() goes through the window's close event, which can refuse, so the window may stay
    // open.
    connect(closeWindow_, &QAction::triggered, &window, Guarded([&window] { window.close(); }));
    // Filled anew whenever a window comes, goes or has another file, so that it is never empty.
    const OpenWindows& open = OpenWindows::Instance();
    for (const auto change : {&OpenWindows::windowOpened, &OpenWindows::windowClosed, &OpenWindows::fileNameChanged})
        connect(&open, change, this, Guarded([this](QMainWindow*) { FillWindowMenu(); }));
    // Windows opened before the connections were made are not announced again, so the first
    // filling is done here.
    FillWindowMenu();
    session.SetOpenElsewhere([this](const std::string& name) { return BringOtherWindowToFront(name); });
}

// True tells the session that another window has the file. When this window has it itself the
// answer is false, so loading goes on here.
bool WindowCommands::BringOtherWindowToFront(const std::string& name)
{
    QMainWindow* const other = OpenWindows::Instance().WindowOf(name);
    if (other == nullptr || other == &window_)
        return false;
    OpenWindows::BringToFront(*other);
    return true;
}

void WindowCommands::OpenInNewWindowClick()
{
    const QString path = chooseFile_();
    // An empty path means that no file was chosen.
    if (path.isEmpty())
        return;
    // WindowOf takes the name in the file system's encoding, hence encodeName. Unlike in
    // BringOtherWindowToFront, this window counts too: choosing its own file brings it to the
    // front.
    if (QMainWindow* const open = OpenWindows::Instance().WindowOf(QFile::encodeName(path).toStdString())) {
        OpenWindows::BringToFront(*open);
        return;
    }
    // The path is captured by value, so the loader does not depend on this call's local variable.
    StartFurtherWindow(tiles_, [path](EditingSession& session) { session.LoadChosenFile(path); }, false);
}

void WindowCommands::FillWindowMenu()
{
    // The items belong to the menu, so clear() deletes them along with their connections.
    windowMenu_->clear();
    const OpenWindows& open = OpenWindows::Instance();
    int number = 0;
    for (QMainWindow* const window : open.Windows()) {
        ++number;
        QAction* const item = windowMenu_->addAction(NumberedItemCaption(number, open.ShownFileName(*window)));
        item->setObjectName(QStringLiteral("Window%1").arg(number));
        item->setCheckable(true);
        item->setChecked(window == &window_);
        // A QPointer turns null when its window is destroyed, so an item that outlives its window
        // does nothing instead of using a dangling pointer.
        const QPointer<QMainWindow> chosen = window;
        connect(item, &QAction::triggered, this, [chosen] {
            RunGuarded([&chosen] {
                if (!chosen.isNull())
                    OpenWindows::BringToFront(*chosen);
            });
        });
    }
}

} // namespace zq
