/*
 * Ties the stamp store's folder to the Stamps panel, the Edit and View menus and the stamp tool.
 * Saving, renaming and deleting go to store_ and then through ShowFolder, which reads the folder
 * again, rebuilds cells_, brings the chosen stamp in line, fills the panel and renews the watch. A
 * change from outside reaches the same ShowFolder through watcher_ and the reread_ timer. Choose
 * takes cells from cells_, so a new stamp can be chosen only after ShowFolder has run.
 */
#include "ui/StampCommands.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include "editing/CellSelection.h"
#include "editing/EditingSession.h"
#include "platform/EventGuard.h"
#include "platform/MessageBoxes.h"
#include "ui/LevelsPanel.h"
#include "ui/NamedItems.h"
#include "ui/PanelDock.h"
#include "ui/Questions.h"
#include "ui/StampsPanel.h"
#include "ui/tools/ToolBox.h"

namespace zq {

namespace {

const char* const StampsPanelKey = "stampsPanel/shown";
// Long enough for a program's save (a new file put in the old one's place) to be read once, whole.
constexpr int RereadMilliseconds = 100;

// Names are UTF-8 in the store and QString in the user interface; Bytes and Text convert between
// the two.
std::string Bytes(const QString& name)
{
    return name.toStdString();
}

QString Text(const std::string& name)
{
    return QString::fromStdString(name);
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here. dock_
// is built from panel_ and shown_, so both must be declared before it.
StampCommands::StampCommands(QMainWindow* window, QMenu* edit, QAction* editBefore, QMenu* view, EditingSession& session,
                             const TileSet& tiles, ToolBox& tools, const LevelsPanel& levels,
                             const std::string& folder)
    : QObject(window)
    , window_(window)
    , session_(session)
    , tools_(tools)
    , levels_(levels)
    , store_(folder)
    , folder_(folder)
    , save_(Named(new QAction(tr("Sa&ve cells as stamp..."), edit), "SaveCellsAsStamp1"))
    , shown_(MenuItem(view, "Stamps1", tr("S&tamps")))
    , panel_(new StampsPanel(tiles))
    , dock_(new PanelDock(window, "dockStamps", tr("Stamps"), panel_, shown_))
    , watcher_(new QFileSystemWatcher(this))
    , reread_(new QTimer(this))
{
    edit->insertAction(editBefore, save_);
    // A window shortcut: no control of the window takes Ctrl+Alt+C for itself.
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    shown_->setCheckable(true);
    dock_->RememberUnder(StampsPanelKey);
    dock_->ShowAtStart(false);

    connect(save_, &QAction::triggered, this, Guarded(this, &StampCommands::SaveCellsAsStamp));
    // triggered comes from the user's choice and not from setChecked, so a check mark changed by
    // code doesn't run ShowPanel.
    connect(shown_, &QAction::triggered, this, Guarded(this, &StampCommands::ShowPanel));
    connect(&session_.Selection(), &CellSelection::changed, this, &StampCommands::EnableSave);
    connect(panel_, &StampsPanel::stampChosen, this, Guarded(this, &StampCommands::Choose));
    connect(panel_, &StampsPanel::renameRequested, this, Guarded(this, &StampCommands::Rename));
    connect(panel_, &StampsPanel::deleteRequested, this, Guarded(this, &StampCommands::Delete));

    // Starting a running timer begins its wait again, so a burst of notices ends in one read:
    // notices at 0, 40 and 70 ms give a read at about 170 ms.
    reread_->setSingleShot(true);
    reread_->setInterval(RereadMilliseconds);
    connect(reread_, &QTimer::timeout, this, Guarded(this, &StampCommands::ShowFolder));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, reread_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::fileChanged, reread_, qOverload<>(&QTimer::start));
    // The pictures need the tiles, which are loaded once the window is made: the folder is read when the
    // panel first shows, and after that whenever it changes.
    // As the window goes its docks hide after the session has gone: only a dock that shows reads.
    connect(dock_->Dock(), &QDockWidget::visibilityChanged, this, Guarded([this](bool visible) {
                // A watched directory means that ShowFolder has already run, and from then on the
                // watcher brings the changes.
                if (visible && watcher_->directories().isEmpty())
                    ShowFolder();
            }));
    window_->installEventFilter(this);
    // Sets the action's first state, since changed tells only of later selections.
    EnableSave();
}

// A docked panel goes while the window has no room for it and comes back with the room, as the Levels
// panel does.
bool StampCommands::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // The zero delay lets the window finish handling the event first, so that the room is judged
    // by the new layout. The window may have been hidden by then, hence the check.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        QTimer::singleShot(0, this, Guarded([this] {
                               if (window_->isVisible())
                                   dock_->Fit(HasPlace());
                           }));
    return false;
}

bool StampCommands::HasPlace() const
{
    // A visible, docked Levels panel counts as place by itself; when it is hidden or floating, its
    // HasRoom decides.
    const QDockWidget* const levels = levels_.Dock();
    return (levels->isVisible() && !levels->isFloating()) || levels_.HasRoom();
}

void StampCommands::ShowPanel(bool shown)
{
    // Reading first gives the panel its entries before it appears. With a directory watched by
    // then, the visibility handler doesn't read a second time.
    if (shown)
        ShowFolder();
    dock_->ShowOrHide(shown, HasPlace());
}

void StampCommands::EnableSave()
{
    save_->setEnabled(!session_.Selection().IsEmpty());
}

void StampCommands::SaveCellsAsStamp()
{
    const auto region = session_.Selection().Region();
    if (!region)
        return;
    const LevelDocument& document = session_.Document();
    // The cells are copied before any question is asked, so the stamp holds them as they were when
    // the command was chosen.
    const CellBlock cells = CopyCells(document.Levels(), document.CurrentLevel(), *region);
    QString typed;
    // Refusing to replace a stamp of the same name asks again with that name filled in; cancelling
    // the name box leaves without saving.
    for (;;) {
        const std::optional<QString> name =
            AskForName(tr("Save cells as stamp"), tr("Name of the stamp:"), typed);
        if (!name)
            return;
        typed = *name;
        if (!store_.Contains(Bytes(typed)) || AskToReplaceStamp(window_, typed))
            break;
    }
    store_.Save(Bytes(typed), cells);
    // Choose looks the name up in cells_, which holds the new stamp only once the folder has been
    // read again.
    ShowFolder();
    Choose(typed);
}

// Gives a name that StampNameProblem accepts, or nothing when the box is cancelled. A refused name
// is shown again for correction, because typed carries it into the next round.
std::optional<QString> StampCommands::AskForName(const QString& title, const QString& label, QString typed)
{
    for (;;) {
        QInputDialog dialog(window_);
        dialog.setObjectName(QStringLiteral("stampNameQuestion"));
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setTextValue(typed);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        typed = dialog.textValue();
        const std::optional<std::string> problem = StampNameProblem(Bytes(typed));
        if (!problem)
            return typed;
        ShowPlainMessage(Text(*problem));
    }
}

void StampCommands::Choose(const QString& name)
{
    // A stamp whose file couldn't be read has an entry in the panel but none in cells_, so
    // choosing it does nothing.
    const auto found = cells_.find(name);
    if (found == cells_.end())
        return;
    tools_.Context().ChooseStamp(ToolContext::ChosenStamp{name, found->second});
    tools_.Choose(*tools_.ToolNamed(QStringLiteral("toolStamp")));
    panel_->ShowChosen(name);
}

void StampCommands::Rename(const QString& name)
{
    QString typed = name;
    for (;;) {
        const std::optional<QString> to =
            AskForName(tr("Rename stamp"), tr("New name of the stamp \"%1\":").arg(name), typed);
        if (!to)
            return;
        typed = *to;
        // Only a refused name leads to another question; any other exception leaves the loop and
        // this method.
        try {
            store_.Rename(Bytes(name), Bytes(typed));
            break;
        } catch (const StampNameRefusal& refusal) {
            ShowPlainMessage(Text(refusal.what()));
        }
    }
    // The chosen stamp takes its new name before the folder is read. Otherwise ShowFolder would
    // look for the old name, not find it and drop the choice.
    const auto& chosen = tools_.Context().Stamp();
    if (chosen && chosen->name == name)
        tools_.Context().ChooseStamp(ToolContext::ChosenStamp{typed, chosen->cells});
    ShowFolder();
}

void StampCommands::Delete(const QString& name)
{
    if (!AskToDeleteStamp(window_, name))
        return;
    // The choice needs no clearing here: ShowFolder drops a chosen stamp whose name is no longer
    // among the stamps read.
    store_.Delete(Bytes(name));
    ShowFolder();
}

void StampCommands::ShowFolder()
{
    std::vector<StampsPanel::Entry> entries;
    cells_.clear();
    for (const std::string& name : store_.Names()) {
        StampsPanel::Entry entry{Text(name), std::nullopt, {}};
        // A file that fails to read becomes an entry with the reason and no cells, and the
        // remaining stamps are still read.
        try {
            entry.cells = store_.Read(name);
            cells_.emplace(entry.name, *entry.cells);
        } catch (const std::exception& failure) {
            entry.failure = Text(failure.what());
        }
        entries.push_back(std::move(entry));
    }
    // The chosen stamp follows its file: changed, its new cells are put in; gone, none is chosen.
    ToolContext& context = tools_.Context();
    QString chosen;
    // A chosen stamp whose file has become unreadable is dropped as well, as it has no place in
    // cells_. With equal cells the context is left alone. The context is asked again afterwards,
    // because the choice may have just been cleared.
    if (const auto& stamp = context.Stamp()) {
        const auto found = cells_.find(stamp->name);
        if (found == cells_.end())
            context.ChooseStamp(std::nullopt);
        else if (!(found->second == stamp->cells))
            context.ChooseStamp(ToolContext::ChosenStamp{stamp->name, found->second});
        if (context.Stamp())
            chosen = context.Stamp()->name;
    }
    panel_->ShowStamps(entries, chosen);
    // Comes last on every read, so that files added or renamed since the previous one are watched
    // too.
    Watch();
}

// The folder and its files; while there is no folder yet, the nearest folder above it that there is,
// so that its making is seen.
void StampCommands::Watch()
{
    // The watch is built anew each time, because QFileSystemWatcher stops watching a file that was
    // removed or replaced by another. removePaths warns about an empty list, hence the check.
    if (const QStringList watched = watcher_->files() + watcher_->directories(); !watched.isEmpty())
        watcher_->removePaths(watched);
    if (folder_.empty())
        return;
    QString folder = QFile::decodeName(QByteArray::fromStdString(folder_));
    if (QFileInfo(folder).isDir()) {
        QStringList paths{folder};
        for (const std::string& name : store_.Names())
            paths << folder + QLatin1Char('/') + Text(name) + QString::fromLatin1(StampFileSuffix.data(), StampFileSuffix.size());
        watcher_->addPaths(paths);
        return;
    }
    // With /a/b/stamps wanted and only /a there, this climbs to /a/b and stops at /a. Once b is
    // made, the watcher's notice leads back here and the watch moves down to /a/b. The root and an
    // empty name end the climb.
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath() && !folder.isEmpty())
        folder = QFileInfo(folder).path();
    if (!folder.isEmpty())
        watcher_->addPath(folder);
}

} // namespace zq
