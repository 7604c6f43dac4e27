// The Edit menu: the history of the user's changes, Undo and Redo named for the step they take back or
// again, the History panel, and who takes their keys.
#include "ui/Editor.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QUndoStack>

#include "editing/LevelEdits.h"
#include "platform/EventGuard.h"
#include "ui/HistoryView.h"
#include "ui/EditKeyRouter.h"
#include "ui/NamedItems.h"
#include "ui/PanelDock.h"
#include "ui/tools/ToolBox.h"

namespace zq {

namespace {

// "&Undo Paint": the command and the name of the step, whose own "&" shows as itself.
QString StepCommandText(const char* command, QString step)
{
    const QString caption = QString::fromLatin1(command);
    return step.isEmpty() ? caption : caption + QLatin1Char(' ') + step.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

void TForm1::ConnectHistory()
{
    QUndoStack* const history = &session_.History();
    Undo1->setEnabled(false);
    Redo1->setEnabled(false);
    connect(history, &QUndoStack::canUndoChanged, Undo1, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, Redo1, &QAction::setEnabled);
    connect(history, &QUndoStack::undoTextChanged, Undo1,
            [this](const QString& step) { Undo1->setText(StepCommandText("&Undo", step)); });
    connect(history, &QUndoStack::redoTextChanged, Redo1,
            [this](const QString& step) { Redo1->setText(StepCommandText("&Redo", step)); });
    connect(history, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
}

void TForm1::CreateHistoryPanel()
{
    // The list and the mark's icon from the theme take a noticeable part of a start-up: they are made
    // when the panel first shows.
    History1 = MenuItem(View1, "History1", "Hi&story");
    History1->setCheckable(true);
    // Below the Levels panel where that is docked, in the same column beside the layout.
    historyDock_ = new PanelDock(this, "dockHistory", QStringLiteral("History"), nullptr, History1);
    dockHistory = historyDock_->Dock();
    connect(dockHistory, &QDockWidget::visibilityChanged, this, Guarded([this](bool visible) {
                if (visible)
                    MakeHistoryView();
            }));
    connect(History1, &QAction::triggered, this, Guarded(this, &TForm1::History1Click));
}

void TForm1::MakeHistoryView()
{
    if (historyView != nullptr)
        return;
    // The first row is the levels as they were loaded; the saved state of the file bears a mark.
    historyView = Named(new HistoryView(session_.History(), QStringLiteral("As opened")), "historyView");
    historyView->SetCleanIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    dockHistory->setWidget(historyView);
}

// Docked under the Levels panel it takes no room from the layout; without that place and without room
// beside the layout it floats beside the window instead of covering the level panel.
void TForm1::History1Click(bool checked)
{
    // Before the panel is placed, so that a floating panel takes the list's size.
    if (checked)
        MakeHistoryView();
    historyDock_->ShowOrHide(checked, (dockLevels->isVisible() && !dockLevels->isFloating()) || HasRoomForLevelsPanel());
}

void TForm1::RouteUndoKeys()
{
    auto* router = new EditKeyRouter(Undo1->shortcuts(), Redo1->shortcuts(), this);
    router->Watch(eLevelNumber, eLevelNumber, [this] { return LevelNumberHoldsTyping(); });
    // The level-number box has the focus most of the time (at start and after Enter): there the
    // clipboard keys copy, cut and paste levels unless a number is being typed. In the name edit they
    // always work on the name.
    router->RouteClipboardKeys(eLevelNumber, CopyLevel1->shortcuts(), CutLevel1->shortcuts(), PasteLevel1->shortcuts());
    router->Watch(eLevelName, eLevelName, [this] { return LevelNameHoldsTyping(); });
    for (const LevelAttribute attribute :
         {LevelAttribute::BonusType, LevelAttribute::ObjectType, LevelAttribute::ShotCount}) {
        QComboBox* const box = AttributeBoxOf(attribute);
        const auto holdsTyping = [this, box, attribute] { return BoxHoldsTyping(box, StoredItemIndex(attribute)); };
        router->Watch(box, box->lineEdit(), holdsTyping);
        router->Watch(box->lineEdit(), box->lineEdit(), holdsTyping);
    }
}

// The text differs from what ShowLevel put there.
bool TForm1::LevelNumberHoldsTyping() const
{
    return eLevelNumber->text() != QString::number(Document().CurrentLevel());
}

// Leaving the open name edit now would store another name.
bool TForm1::LevelNameHoldsTyping() const
{
    return eLevelName->isEnabled() &&
           StoredLevelName(TypedLevelName()) != StoredLevelName(Document().Levels().LevelNames[Document().CurrentLevel() - 1]);
}

// The box shows another text than that of the stored value's item, as ShowLevel or a pick left it.
bool TForm1::BoxHoldsTyping(const QComboBox* box, int storedIndex)
{
    return box->currentText() != ItemText(box, storedIndex);
}

void TForm1::Undo1Click()
{
    // Undo while a button is held takes back only what that gesture did; otherwise Undo switches the
    // level, and a gesture still held must not paint on into the level shown then.
    if (!tools->UndoGesture())
        session_.Undo();
}

void TForm1::Redo1Click()
{
    tools->CancelGesture();
    session_.Redo();
}

} // namespace zq
