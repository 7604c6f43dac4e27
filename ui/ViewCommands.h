#pragma once
#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QScrollArea;

namespace zq {

class LevelPanel;
class MarkCommands;
class TPlayfieldImage;

// The View menu: the zoom of the playfield (ZoomCommands), moving between the levels by key (the level
// panel's navigation), the marks over the playfield (MarkCommands) and, below them, the panels' items.
class ViewCommands : public QObject {
    Q_OBJECT
public:
    // The menu goes next on menuBar.
    ViewCommands(QMainWindow* window, QMenuBar* menuBar);

    QMenu* Menu() const { return menu_; }

    // The items that move between the levels run the panel's navigation.
    void Connect(LevelPanel& panel);
    // The zoom's items go first; the playfield scrolls in playfieldArea, the layout in clientArea.
    void ShowOn(TPlayfieldImage* playfield, QScrollArea* clientArea, QScrollArea* playfieldArea);
    // The marks are drawn over the playfield from here on.
    void ShowMarksOn(TPlayfieldImage* playfield);
    // The marks go before the playfield they are drawn over.
    void RemoveMarks();

private:
    QMainWindow* window_;
    QMenu* menu_;
    QAction* levelItems_[4];
    MarkCommands* marks_;
};

} // namespace zq
