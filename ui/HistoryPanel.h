#pragma once
#include <QObject>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;

namespace zq {

class EditingSession;
class HistoryView;
class LevelsPanel;
class PanelDock;

// The History panel: the steps of the session's history in a dock (PanelDock), a click going back or
// forward to one, with View, History that shows and hides it. The list and the mark's icon from the
// theme take a noticeable part of a start-up: they are made when the panel first shows.
class HistoryPanel : public QObject {
    Q_OBJECT
public:
    // The item goes at the end of view; the dock goes below the Levels panel where that is docked, in
    // the same column beside the layout.
    HistoryPanel(QMainWindow* window, QMenu* view, EditingSession& session, const LevelsPanel& levels);

    QDockWidget* Dock() const;
    // The window stops following the dock as it goes.
    void StopFollowingDock();

private:
    void MakeView();
    // Docked under the Levels panel it takes no room from the layout; without that place and without
    // room beside the layout it floats beside the window instead of covering the level panel.
    void ShowOrHide(bool shown);

    QMainWindow* window_;
    EditingSession& session_;
    const LevelsPanel& levels_;
    QAction* item_;
    PanelDock* dock_;
    HistoryView* view_ = nullptr;
};

} // namespace zq
