#pragma once
#include <QObject>
#include <vector>

#include "editing/CellEdits.h"
#include "level/Cells.h"

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace zq {

class EditingSession;
class ToolBox;

// The Edit menu's own commands: Undo and Redo named for the step they take back or again, the
// commands of the cells selected on the playfield (the session's selection: Select all, Deselect,
// Delete cells, Transparent empty cells, the arrow keys that move the selected cells as window actions
// without a menu item) and the Edit, Transform submenu. The whole levels' commands between them are
// LevelCommands'.
class EditCommands : public QObject {
    Q_OBJECT
public:
    // The menu goes next on menuBar, with Undo and Redo.
    EditCommands(QMainWindow* window, QMenuBar* menuBar, EditingSession& session);

    QMenu* Menu() const { return menu_; }
    QAction* UndoItem() const { return undo_; }
    QAction* RedoItem() const { return redo_; }
    QAction* TransparentEmptyCellsItem() const { return transparentEmptyCells_; }

    // The cells' commands go at the end of the menu; Cut and Copy (whole levels' items) say whether
    // they take cells or levels.
    void AddCellCommands(QAction* cut, QAction* copy);
    // The commands run from here on; a gesture of the tools held is taken back or ended by them.
    void Connect(ToolBox& tools);

    // The commands whose keys go to a control that has the focus and takes them (CommandKeyRouter).
    std::vector<QAction*> RoutedCommands() const;

    // Selects cells with the Select tool active, which shows the selection and puts the cells down
    // when another tool is chosen.
    void SelectCells(const CellRegion& cells);

private:
    void Undo();
    void Redo();
    // The commands that need selected cells are enabled while there are some.
    void ShowSelectionCommands();
    void DeleteCells();

    QWidget* window_;
    EditingSession& session_;
    ToolBox* tools_ = nullptr;
    QMenu* menu_;
    QAction* undo_;
    QAction* redo_;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* selectAll_ = nullptr;
    QAction* deselect_ = nullptr;
    QAction* deleteCells_ = nullptr;
    QAction* transparentEmptyCells_ = nullptr;
    struct CellMove {
        QAction* action;
        int rows, columns;
    };
    std::vector<CellMove> moves_;
    QAction* flipHorizontally_ = nullptr;
    QAction* flipVertically_ = nullptr;
    struct CellShift {
        QAction* action;
        ShiftDirection direction;
    };
    std::vector<CellShift> shifts_;
};

} // namespace zq
