#pragma once
#include <QObject>
#include <QString>
#include <map>
#include <optional>

#include "level/CellBlock.h"
#include "level/StampStore.h"
#include "view/Tiles.h"

class QAction;
class QFileSystemWatcher;
class QMainWindow;
class QMenu;
class QTimer;

namespace zq {

class EditingSession;
class LevelsPanel;
class PanelDock;
class StampsPanel;
class ToolBox;

// The stamps in the window: Edit, Save cells as stamp... (Ctrl+Alt+C wherever the focus is in the
// window), which keeps the selected cells as a stamp under a name asked for, and the Stamps panel (View,
// Stamps; a dock of PanelDock, remembered) listing the stamps of the user's folder, which follows changes
// of the folder made by other programs. The stamp saved or chosen in the panel is the one the Stamp tool
// puts in, and the tool is chosen with it. The panel renames and deletes stamps (the latter after a
// question).
class StampCommands : public QObject {
    Q_OBJECT
public:
    // The Edit menu's item goes into edit before editBefore, the View menu's to the end of view; the dock
    // goes below the Levels panel where that is docked, in the same column beside the layout.
    StampCommands(QMainWindow* window, QMenu* edit, QAction* editBefore, QMenu* view, EditingSession& session,
                  const TileSet& tiles, ToolBox& tools, const LevelsPanel& levels,
                  const std::string& folder = StampFolder());

    StampsPanel* Panel() const { return panel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SaveCellsAsStamp();
    void ShowPanel(bool shown);
    // Reads the folder anew: the panel's list, the chosen stamp's cells, the paths watched.
    void ShowFolder();
    void Watch();
    void Choose(const QString& name);
    void Rename(const QString& name);
    void Delete(const QString& name);
    // Asks for a stamp's name until one that can be a stamp's is given, each refusal told with its reason;
    // nothing for a cancel.
    std::optional<QString> AskForName(const QString& title, const QString& label, QString typed);
    void EnableSave();
    // Whether the panel has a place docked: below the docked Levels panel, or room beside the layout.
    bool HasPlace() const;

    QMainWindow* window_;
    EditingSession& session_;
    ToolBox& tools_;
    const LevelsPanel& levels_;
    StampStore store_;
    std::string folder_;
    std::map<QString, CellBlock> cells_;   // of the stamps that hold cells, as the folder was read last
    QAction* save_;
    QAction* shown_;
    StampsPanel* panel_;
    PanelDock* dock_;
    QFileSystemWatcher* watcher_;
    QTimer* reread_;   // a burst of changes of the folder is read once
};

} // namespace zq
