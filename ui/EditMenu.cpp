// The Edit menu: the history of the user's changes, Undo and Redo, and who takes their keys.
#include "ui/Editor.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QUndoStack>

#include "level/LevelSet.h"
#include "ui/LevelEditCommand.h"
#include "ui/UndoKeyRouter.h"

namespace zq {

void TForm1::CreateHistory()
{
    undoStack = new QUndoStack(this);
    undoStack->setObjectName(QStringLiteral("undoStack"));
    Undo1->setEnabled(false);
    Redo1->setEnabled(false);
    connect(undoStack, &QUndoStack::canUndoChanged, Undo1, &QAction::setEnabled);
    connect(undoStack, &QUndoStack::canRedoChanged, Redo1, &QAction::setEnabled);
    connect(undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
}

void TForm1::RouteUndoKeys()
{
    auto* router = new UndoKeyRouter(Undo1->shortcuts(), Redo1->shortcuts(), this);
    router->Watch(eLevelNumber, eLevelNumber, [this] { return LevelNumberHoldsTyping(); });
    router->Watch(eLevelName, eLevelName, [this] { return LevelNameHoldsTyping(); });
    const std::pair<QComboBox*, std::function<int()>> boxes[] = {
        {cbBonus, [] { return int{Levels.BonusTypes[CurrentLevel - 1]}; }},
        {cbTuzkerek, [] { return int{Levels.ObjectTypes[CurrentLevel - 1]}; }},
        {cbRepeat, [] { return Levels.ShotCounts[CurrentLevel - 1] - 1; }},
    };
    for (const auto& [box, storedIndex] : boxes) {
        const auto holdsTyping = [box, storedIndex] { return BoxHoldsTyping(box, storedIndex()); };
        router->Watch(box, box->lineEdit(), holdsTyping);
        router->Watch(box->lineEdit(), box->lineEdit(), holdsTyping);
    }
}

// The text differs from what ShowLevel put there.
bool TForm1::LevelNumberHoldsTyping() const
{
    return eLevelNumber->text() != QString::number(CurrentLevel);
}

// Leaving the open name edit now would store another name.
bool TForm1::LevelNameHoldsTyping() const
{
    return eLevelName->isEnabled() &&
           StoredLevelName(TypedLevelName()) != StoredLevelName(Levels.LevelNames[CurrentLevel - 1]);
}

// The box shows another text than that of the stored value's item, as ShowLevel or a pick left it.
bool TForm1::BoxHoldsTyping(const QComboBox* box, int storedIndex)
{
    return box->currentText() != ItemText(box, storedIndex);
}

void TForm1::Undo1Click()
{
    // Undo switches the level; a stroke still held must not paint on into the level shown then.
    EndPaintStroke();
    undoStack->undo();
}

void TForm1::Redo1Click()
{
    EndPaintStroke();
    undoStack->redo();
}

void TForm1::RecordLevelEdit(const QString& what, const LevelSnapshot& before, int strokeNumber)
{
    LevelSnapshot after = LevelSnapshot::Take(before.level);
    if (after != before)
        undoStack->push(new LevelEditCommand(what, before, std::move(after), strokeNumber));
}

void TForm1::StartNewHistory()
{
    undoStack->clear();
    savedFile.RecordLoad(CurrentFileName, Levels);
}

} // namespace zq
