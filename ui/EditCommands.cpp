/*
 * Builds the Edit menu in steps and keeps its items in line with the undo history and the selected
 * cells. The constructor makes Undo and Redo, AddCellCommands adds the items for cells, and
 * Connect gives them their effects. They must run in that order, as Connect uses the actions made
 * by both. Chosen commands go through Guarded to the session, its selection or the tools, and
 * changes of the selection come back through ShowSelectionCommands.
 */
#include "ui/EditCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include "editing/CellSelection.h"
#include "editing/EditingSession.h"
#include "platform/EventGuard.h"
#include "ui/KeptToggle.h"
#include "ui/NamedItems.h"
#include "ui/tools/ToolBox.h"

namespace zq {

namespace {

// "&Undo Paint": the command and the name of the step, whose own "&" shows as itself.
QString StepCommandText(const QString& command, QString step)
{
    // With no step to name, the bare command is shown. Otherwise "&Undo" and "Cut & paste" give
    // "&Undo Cut && paste": the first "&" still marks the access key and the doubled one shows as
    // a plain "&". Both arguments go into one arg call, so a "%1" inside a step's name is not
    // replaced.
    if (step.isEmpty())
        return command;
    //: The Undo or Redo item ("&Undo") and the name of the step it takes back or does again ("Paint").
    return QCoreApplication::translate("zq::EditCommands", "%1 %2")
        .arg(command, step.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

// Being the action's parent does not make the window listen for its shortcut. Without addAction
// the key would do nothing, since no menu holds the action.
QAction* KeyAction(QWidget* window, const char* name, const QString& caption, const QKeySequence& key)
{
    auto* action = Named(new QAction(caption, window), name);
    action->setShortcut(key);
    window->addAction(action);
    return action;
}

QAction* KeyedItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key)
{
    QAction* const item = MenuItem(menu, name, caption);
    item->setShortcut(key);
    return item;
}

} // namespace

EditCommands::EditCommands(QMainWindow* window, QMenuBar* menuBar, EditingSession& session)
    : QObject(window)
    , window_(window)
    , session_(session)
{
    setObjectName(QStringLiteral("editCommands"));
    menu_ = Named(menuBar->addMenu(tr("&Edit")), "Edit1");
    undo_ = KeyedItem(menu_, "Undo1", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = MenuItem(menu_, "Redo1", tr("&Redo"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    QUndoStack* const history = &session_.History();
    // The stack signals only changes, so the items must start in the state that fits an empty
    // history.
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    connect(history, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
    connect(history, &QUndoStack::undoTextChanged, undo_,
            [this](const QString& step) { undo_->setText(StepCommandText(tr("&Undo"), step)); });
    connect(history, &QUndoStack::redoTextChanged, redo_,
            [this](const QString& step) { redo_->setText(StepCommandText(tr("&Redo"), step)); });
}

// Call this before Connect and RoutedCommands, which use the actions made here and would otherwise
// meet null pointers.
void EditCommands::AddCellCommands(QAction* cut, QAction* copy)
{
    cut_ = cut;
    copy_ = copy;
    menu_->addSeparator();
    selectAll_ = KeyedItem(menu_, "SelectAll1", tr("Select &all"), QKeySequence(Qt::CTRL | Qt::Key_A));
    deselect_ = KeyedItem(menu_, "Deselect1", tr("D&eselect"), QKeySequence(Qt::Key_Escape));
    deleteCells_ = KeyedItem(menu_, "DeleteCells1", tr("Delete cell&s"), QKeySequence(Qt::Key_Delete));
    transparentEmptyCells_ = MenuItem(menu_, "TransparentEmptyCells1", tr("Tra&nsparent empty cells"));
    transparentEmptyCells_->setCheckable(true);
    transparentEmptyCells_->setShortcut(QKeySequence(Qt::Key_T));
    // The two numbers are the steps in rows and columns: Up is -1, 0, one row towards the top, and
    // Right is 0, 1.
    moves_ = {{KeyAction(window_, "MoveCellsUp1", tr("Move cells up"), QKeySequence(Qt::Key_Up)), -1, 0},
              {KeyAction(window_, "MoveCellsDown1", tr("Move cells down"), QKeySequence(Qt::Key_Down)), 1, 0},
              {KeyAction(window_, "MoveCellsLeft1", tr("Move cells left"), QKeySequence(Qt::Key_Left)), 0, -1},
              {KeyAction(window_, "MoveCellsRight1", tr("Move cells right"), QKeySequence(Qt::Key_Right)), 0, 1}};

    QMenu* const transform = Named(menu_->addMenu(tr("Trans&form")), "Transform1");
    transform_ = transform->menuAction();
    flipHorizontally_ = KeyedItem(transform, "FlipHorizontally1", tr("Flip &horizontally"), QKeySequence(Qt::Key_X));
    flipVertically_ = KeyedItem(transform, "FlipVertically1", tr("Flip &vertically"), QKeySequence(Qt::Key_Y));
    transform->addSeparator();
    shifts_ = {
        {KeyedItem(transform, "ShiftUp1", tr("Shift &up"), QKeySequence(Qt::ALT | Qt::Key_Up)), ShiftDirection::Up},
        {KeyedItem(transform, "ShiftDown1", tr("Shift &down"), QKeySequence(Qt::ALT | Qt::Key_Down)),
         ShiftDirection::Down},
        {KeyedItem(transform, "ShiftLeft1", tr("Shift &left"), QKeySequence(Qt::ALT | Qt::Key_Left)),
         ShiftDirection::Left},
        {KeyedItem(transform, "ShiftRight1", tr("Shift &right"), QKeySequence(Qt::ALT | Qt::Key_Right)),
         ShiftDirection::Right}};
}

// Call this once: a second call would connect the handlers again, and one key press would then run
// a command twice.
void EditCommands::Connect(ToolBox& tools)
{
    tools_ = &tools;
    connect(undo_, &QAction::triggered, this, Guarded(this, &EditCommands::Undo));
    connect(redo_, &QAction::triggered, this, Guarded(this, &EditCommands::Redo));
    connect(selectAll_, &QAction::triggered, this, Guarded([this] { SelectCells(EditableArea); }));
    connect(deselect_, &QAction::triggered, this, Guarded([this] { session_.Selection().Clear(); }));
    connect(deleteCells_, &QAction::triggered, this, Guarded(this, &EditCommands::DeleteCells));
    for (const CellMove& move : moves_)
        connect(move.action, &QAction::triggered, this,
                Guarded([this, move] { session_.Selection().MoveBy(move.rows, move.columns); }));
    // The region is read when the command runs, not when it is connected. With nothing selected
    // the flip covers the whole EditableArea.
    const auto flip = [this](FlipAxis axis) {
        return Guarded([this, axis] { FlipCells(session_, session_.Selection().Region().value_or(EditableArea), axis); });
    };
    connect(flipHorizontally_, &QAction::triggered, this, flip(FlipAxis::Horizontally));
    connect(flipVertically_, &QAction::triggered, this, flip(FlipAxis::Vertically));
    for (const CellShift& shift : shifts_)
        connect(shift.action, &QAction::triggered, this,
                Guarded([this, direction = shift.direction] { ShiftCurrentLevel(session_, direction); }));

    // Connected before KeepToggleState, so that a state set on the item there reaches the
    // selection too.
    connect(transparentEmptyCells_, &QAction::toggled, this,
            Guarded([this](bool on) { session_.Selection().SetTransparentEmptyCells(on); }));
    KeepToggleState(transparentEmptyCells_, QStringLiteral("edit/transparentEmptyCells"), false);
    connect(&session_.Selection(), &CellSelection::changed, this, &EditCommands::ShowSelectionCommands);
    // The changed signal comes only with the next change, so the texts and enabled states are set
    // once here.
    ShowSelectionCommands();
}

// The transparent cells item is left out, so the caller has to route it by itself.
std::vector<QAction*> EditCommands::RoutedCommands() const
{
    std::vector<QAction*> commands{selectAll_, deselect_, deleteCells_};
    for (const CellMove& move : moves_)
        commands.push_back(move.action);
    commands.insert(commands.end(), {flipHorizontally_, flipVertically_});
    for (const CellShift& shift : shifts_)
        commands.push_back(shift.action);
    return commands;
}

void EditCommands::ShowSelectionCommands()
{
    const bool cells = !session_.Selection().IsEmpty();
    cut_->setText(cells ? tr("Cu&t cells") : tr("Cu&t level"));
    copy_->setText(cells ? tr("&Copy cells") : tr("&Copy level"));
    for (QAction* action : {deselect_, deleteCells_})
        action->setEnabled(cells);
    // A disabled action does not run on its shortcut, so the arrow keys move nothing while no
    // cells are selected.
    for (const CellMove& move : moves_)
        move.action->setEnabled(cells);
}

void EditCommands::SelectCells(const CellRegion& cells)
{
    // The tool is switched first, so that whatever the switch does to an earlier selection is over
    // before the new one is made. The result of ToolNamed is dereferenced unchecked, so a tool
    // must exist under this exact name.
    tools_->Choose(*tools_->ToolNamed(QStringLiteral("toolSelect")));
    session_.Selection().Select(cells);
}

void EditCommands::DeleteCells()
{
    // An empty selection has no region, and then no edit is made. The macro only marks the step's
    // name for translation and passes on the plain English text.
    if (const auto region = session_.Selection().Region())
        EmptyCells(session_, *region, QT_TRANSLATE_NOOP("zq::Steps", "Delete cells"));
}

// A true result from UndoGesture means the gesture has used up this Undo, and the history is left
// alone.
void EditCommands::Undo()
{
    // Undo while a button is held takes back only what that gesture did; otherwise Undo switches the
    // level, and a gesture still held must not paint on into the level shown then.
    if (!tools_->UndoGesture())
        session_.Undo();
}

void EditCommands::Redo()
{
    // Unlike Undo, Redo goes on to the history even when a gesture was held. The gesture must end
    // first, as the redone step may bring another level to the screen.
    tools_->CancelGesture();
    session_.Redo();
}

} // namespace zq
