// The keyboard beside the mouse and what is drawn over the playfield for it: the playfield in the Tab
// order with its cell cursor, the rule that decides where the keys of the editing commands go, the
// grid and the outline of the cell under the pointer.
#include "ui/Editor.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>

#include "platform/EventGuard.h"
#include "ui/CommandKeyRouter.h"
#include "ui/KeyboardPainting.h"
#include "ui/PlayfieldAccessible.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/MarkCommands.h"
#include "ui/PlayfieldImage.h"
#include "ui/tools/ToolBox.h"

namespace zq {

void TForm1::CreateKeyboardEditing()
{
    // The playfield comes last, after the Levels panel where that is shown: Tab from the check box
    // reaches them, and Tab from the playfield the level number again. Docking the panel anew moves its
    // widgets to the end of the window's focus chain, so the order is put back each time.
    const auto keepTabOrder = [this] {
        if (dockLevels->isFloating()) {
            setTabOrder(cbOrokElet, imgScreen);   // a floating panel is a window of its own
            return;
        }
        setTabOrder(cbOrokElet, levelOverview);
        setTabOrder(levelOverview, imgScreen);
    };
    keepTabOrder();
    connect(dockLevels, &QDockWidget::visibilityChanged, this, Guarded(keepTabOrder));
    connect(dockLevels, &QDockWidget::topLevelChanged, this, Guarded(keepTabOrder));

    commandKeys = new CommandKeyRouter(this);
    for (QAction* tool : tools->ToolActions())
        commandKeys->RouteTool(tool);
    commandKeys->RouteTool(MirrorDrawing1);
    commandKeys->RouteTool(MirrorTopBottom1);
    // T is no tool key: typed into the level-number box it goes into the box.
    commandKeys->Route(TransparentEmptyCells1);
    commandKeys->SetLevelNumberBox(eLevelNumber, [this] { return !LevelNumberHoldsTyping(); });
    for (QAction* command : {SelectAll1, Deselect1, DeleteCells1, MoveCellsUp1, MoveCellsDown1, MoveCellsLeft1,
                             MoveCellsRight1, FlipHorizontally1, FlipVertically1, ShiftUp1, ShiftDown1, ShiftLeft1,
                             ShiftRight1})
        commandKeys->Route(command);

    keyboardPainting = new KeyboardPainting(imgScreen, *tools);
    auto* reader = new PlayfieldReader(imgScreen, Document(), session_.Signals(), keyboardPainting->Cursor());
    keyboardPainting->SetCursorMoved([reader](GridCell cell) { reader->CursorMoved(cell); });
    marks->ShowOn(imgScreen);
}

} // namespace zq
