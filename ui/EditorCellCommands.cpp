// The selected cells: Select all, Deselect, Delete cells and Transparent empty cells on the Edit menu, the arrow keys that move
// the selected cells, the cells' part of Cut, Copy and Paste, and the Edit, Transform submenu.
#include "ui/Editor.h"

#include <QAction>
#include <QMenu>

#include "editing/CellSelection.h"
#include "editing/CellsClipboard.h"
#include "level/CellsText.h"
#include "level/LevelTextReader.h"
#include "platform/EventGuard.h"
#include "ui/KeptToggle.h"
#include "ui/NamedItems.h"
#include "ui/tools/ToolBox.h"

namespace zq {

namespace {

// Makes a command that has a key but no menu item. The window is its parent, so it lives as long
// as the window does.
QAction* KeyAction(QWidget* window, const char* name, const char* caption, const QKeySequence& key)
{
    auto* action = Named(new QAction(QString::fromLatin1(caption), window), name);
    action->setShortcut(key);
    // Qt listens for an action's shortcut only once the action belongs to a widget. Without this
    // the key would do nothing, as no menu holds the action.
    window->addAction(action);
    return action;
}

} // namespace

// Makes the actions without connecting them. ConnectCellCommands and ShowSelectionCommands use the
// pointers set here, so this has to run before both, and Edit1 must already exist.
void TForm1::CreateCellCommands()
{
    Edit1->addSeparator();
    SelectAll1 = MenuItem(Edit1, "SelectAll1", "Select &all");
    SelectAll1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    Deselect1 = MenuItem(Edit1, "Deselect1", "D&eselect");
    Deselect1->setShortcut(QKeySequence(Qt::Key_Escape));
    DeleteCells1 = MenuItem(Edit1, "DeleteCells1", "Delete cell&s");
    DeleteCells1->setShortcut(QKeySequence(Qt::Key_Delete));
    TransparentEmptyCells1 = MenuItem(Edit1, "TransparentEmptyCells1", "Tra&nsparent empty cells");
    TransparentEmptyCells1->setCheckable(true);
    TransparentEmptyCells1->setShortcut(QKeySequence(Qt::Key_T));
    MoveCellsUp1 = KeyAction(this, "MoveCellsUp1", "Move cells up", QKeySequence(Qt::Key_Up));
    MoveCellsDown1 = KeyAction(this, "MoveCellsDown1", "Move cells down", QKeySequence(Qt::Key_Down));
    MoveCellsLeft1 = KeyAction(this, "MoveCellsLeft1", "Move cells left", QKeySequence(Qt::Key_Left));
    MoveCellsRight1 = KeyAction(this, "MoveCellsRight1", "Move cells right", QKeySequence(Qt::Key_Right));

    Transform1 = Named(Edit1->addMenu(QStringLiteral("Trans&form")), "Transform1");
    FlipHorizontally1 = MenuItem(Transform1, "FlipHorizontally1", "Flip &horizontally");
    FlipHorizontally1->setShortcut(QKeySequence(Qt::Key_X));
    FlipVertically1 = MenuItem(Transform1, "FlipVertically1", "Flip &vertically");
    FlipVertically1->setShortcut(QKeySequence(Qt::Key_Y));
    Transform1->addSeparator();
    ShiftUp1 = MenuItem(Transform1, "ShiftUp1", "Shift &up");
    ShiftUp1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    ShiftDown1 = MenuItem(Transform1, "ShiftDown1", "Shift &down");
    ShiftDown1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    ShiftLeft1 = MenuItem(Transform1, "ShiftLeft1", "Shift &left");
    ShiftLeft1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    ShiftRight1 = MenuItem(Transform1, "ShiftRight1", "Shift &right");
    ShiftRight1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
}

void TForm1::ConnectCellCommands()
{
    const auto guarded = [this](auto handler) { return Guarded(this, handler); };
    connect(SelectAll1, &QAction::triggered, this, guarded(&TForm1::SelectAll1Click));
    connect(Deselect1, &QAction::triggered, this, guarded(&TForm1::Deselect1Click));
    connect(DeleteCells1, &QAction::triggered, this, guarded(&TForm1::DeleteCells1Click));
    // Rows count downwards and columns to the right, so Up is -1, 0 and Right is 0, 1.
    const struct {
        QAction* action;
        int rows, columns;
    } moves[] = {{MoveCellsUp1, -1, 0}, {MoveCellsDown1, 1, 0}, {MoveCellsLeft1, 0, -1}, {MoveCellsRight1, 0, 1}};
    // The handler copies its entry, because the table is a local that is gone by the time a key is
    // pressed.
    for (const auto& move : moves)
        connect(move.action, &QAction::triggered, this,
                Guarded([this, move] { MoveCellsClick(move.rows, move.columns); }));
    connect(FlipHorizontally1, &QAction::triggered, this,
            Guarded([this] { FlipCellsClick(FlipAxis::Horizontally); }));
    connect(FlipVertically1, &QAction::triggered, this,
            Guarded([this] { FlipCellsClick(FlipAxis::Vertically); }));
    const struct {
        QAction* action;
        ShiftDirection direction;
    } shifts[] = {{ShiftUp1, ShiftDirection::Up},
                  {ShiftDown1, ShiftDirection::Down},
                  {ShiftLeft1, ShiftDirection::Left},
                  {ShiftRight1, ShiftDirection::Right}};
    // A shift always takes the whole current level and ignores the selection, unlike the flips.
    // The direction is copied for the same reason as the moves above.
    for (const auto& shift : shifts)
        connect(shift.action, &QAction::triggered, this,
                Guarded([this, direction = shift.direction] { ShiftCurrentLevel(session_, direction); }));

    // Listens to toggled, not triggered, so that a check state set by code reaches the selection
    // as well as one clicked by the user.
    connect(TransparentEmptyCells1, &QAction::toggled, this,
            Guarded([this](bool on) { session_.Selection().SetTransparentEmptyCells(on); }));
    // Comes after the connection above, since a state set on the action before it would not reach
    // the selection.
    KeepToggleState(TransparentEmptyCells1, QStringLiteral("edit/transparentEmptyCells"), false);
    connect(&session_.Selection(), &CellSelection::changed, this, &TForm1::ShowSelectionCommands);
    // What another program put on the clipboard is asked as the Edit menu opens (an owner that does not
    // answer soon leaves the text as it was); the editor's own copies tell it at once.
    connect(Edit1, &QMenu::aboutToShow, this, Guarded([this] { ShowPasteCommand(std::chrono::milliseconds(250)); }));
    // The changed signal reports only later changes, so the captions and enabled states are set
    // once here to match the selection as it stands.
    ShowSelectionCommands();
}

void TForm1::ShowSelectionCommands()
{
    const bool cells = !session_.Selection().IsEmpty();
    CutLevel1->setText(cells ? QStringLiteral("Cu&t cells") : QStringLiteral("Cu&t level"));
    CopyLevel1->setText(cells ? QStringLiteral("&Copy cells") : QStringLiteral("&Copy level"));
    // These commands need selected cells. While disabled, their keys do not trigger them, which
    // leaves Escape, Delete and the arrows to the control with the focus. Select all and the
    // Transform items stay enabled because they also work without a selection.
    for (QAction* action : {Deselect1, DeleteCells1, MoveCellsUp1, MoveCellsDown1, MoveCellsLeft1, MoveCellsRight1})
        action->setEnabled(cells);
}

void TForm1::SelectAll1Click()
{
    // The tool comes first, so that the switch from another tool is over before the new selection
    // is made.
    ChooseSelectTool();
    session_.Selection().Select(EditableArea);
}

void TForm1::Deselect1Click()
{
    session_.Selection().Clear();
}

// Cells are selected with the Select tool active, which shows the selection and puts the cells down when
// another tool is chosen.
void TForm1::ChooseSelectTool()
{
    // The toolbox must already hold a tool of this name, because the result is dereferenced at
    // once.
    tools->Choose(*tools->ToolNamed(QStringLiteral("toolSelect")));
}

void TForm1::DeleteCells1Click()
{
    // With nothing selected there is no region, and the level stays as it is.
    if (const auto region = session_.Selection().Region())
        EmptyCells(session_, *region, "Delete cells");
}

void TForm1::MoveCellsClick(int rows, int columns)
{
    session_.Selection().MoveBy(rows, columns);
}

void TForm1::FlipCellsClick(FlipAxis axis)
{
    // Without a selection the whole editable area is flipped.
    FlipCells(session_, session_.Selection().Region().value_or(EditableArea), axis);
}

// Must be called only while cells are selected, since the region is dereferenced without a test.
void TForm1::CopySelectedCells()
{
    const CellRegion region = *session_.Selection().Region();
    PutCellsOnClipboard(CopyCells(Document().Levels(), Document().CurrentLevel(), region), region);
    ShowPasteCommand(std::chrono::milliseconds(0));
}

// Reads the text completely before anything is changed, so text that holds no cells leaves both
// the level and the selection as they were.
void TForm1::PasteCellsText(const std::string& text)
{
    CellBlock block;
    try {
        block = ReadCellsText(text);
    } catch (const LevelTextMistake& mistake) {
        // The reader's own message is kept after the colon, so the user learns what was wrong with
        // the text.
        throw Failure(std::string("The clipboard holds no cells to paste: ") + mistake.what());
    }
    // The place is the selection if there is one, else the origin kept with the clipboard's cells,
    // else the editable area. Only its top left corner counts: with a selection starting at row 3,
    // column 5, the block goes there whatever the selection's size.
    const CellRegion place = session_.Selection().Region().value_or(ClipboardCellsOrigin().value_or(EditableArea));
    const CellRegion pasted = PasteCells(session_, block, place.top, place.left);
    ChooseSelectTool();
    // Selects the region PasteCells reports, so the arrow keys and Delete then act on the pasted
    // cells.
    session_.Selection().Select(pasted);
}

} // namespace zq
