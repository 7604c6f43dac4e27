#pragma once
#include <QObject>

#include "view/Tiles.h"

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class QWidget;

namespace zq {

class EditingSession;
class PanelDock;
class TLevelOverview;

// The Levels panel: the overview of all 32 levels in a dock beside the layout (PanelDock), with View,
// Levels panel that shows and hides it. A click on a level makes it the current one; a level dragged
// to another place moves there. It is wanted by default where a maximized window has room for it, and
// remembered.
class LevelsPanel : public QObject {
    Q_OBJECT
public:
    // The item goes at the end of view, below a separator.
    LevelsPanel(QMainWindow* window, QMenu* view, EditingSession& session, const TileSet& tiles);

    TLevelOverview* Overview() const { return overview_; }
    QDockWidget* Dock() const;
    // Whether the window has room for the panel beside the layout.
    bool HasRoom() const;
    // Shows the panel at start where it is wanted and the window has room for it.
    void ShowAtStart();
    // The playfield comes last in the Tab order, after the panel where that is shown: Tab from
    // lastOfLayout reaches them, and Tab from the playfield the layout's first control again.
    void KeepTabOrder(QWidget* lastOfLayout, QWidget* playfield);
    // The window stops following the dock as it goes.
    void StopFollowingDock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Docks the panel where there is room, and hides a docked panel where there is none.
    void Fit();
    // Without room beside the layout the panel floats beside the window instead of covering it.
    void ShowOrHide(bool shown);

    QMainWindow* window_;
    EditingSession& session_;
    QAction* item_;
    TLevelOverview* overview_;
    PanelDock* dock_;
};

} // namespace zq
