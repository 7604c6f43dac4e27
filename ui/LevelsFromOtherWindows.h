#pragma once
#include <QObject>
#include <vector>

class QMainWindow;

namespace zq {

class EditingSession;
class TLevelOverview;

// Levels dragged from another window's Levels panel and dropped on a place in this window's: they are
// put over the places from there on, as zq-levels copy puts a level (its bricks inside the outer
// columns, its name and attributes), in one step of this window's history ("Paste level from A.PRG over
// level 12"). A drop inside one window moves a level as before (the Levels panel's own move).
class LevelsFromOtherWindows : public QObject {
public:
    // session: the window's; overview: the window's Levels panel.
    LevelsFromOtherWindows(QMainWindow& window, EditingSession& session, TLevelOverview& overview);

private:
    void Dropped(const TLevelOverview* source, const std::vector<int>& levels, int place);

    QMainWindow& window_;
    EditingSession& session_;
};

} // namespace zq
