// The level panel's handlers: navigation, the level-number entry, the name edit and the attribute boxes.
#include "ui/Editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QUndoStack>

#include "level/LevelSet.h"
#include "platform/MessageBoxes.h"
#include "platform/StrToInt.h"
#include "ui/UnlimitedLivesCommand.h"

namespace zq {

void TForm1::btnFirstClick()
{
    CurrentLevel = 1;
    ShowLevel();
}

void TForm1::btnPrevClick()
{
    if (CurrentLevel > 1) {
        --CurrentLevel;
        ShowLevel();
    }
}

void TForm1::btnNextLevelClick()
{
    if (CurrentLevel < LevelCount) {
        ++CurrentLevel;
        ShowLevel();
    }
}

void TForm1::btnLastClick()
{
    CurrentLevel = LevelCount;
    ShowLevel();
}

void TForm1::eLevelNumberExit()
{
    const std::int32_t number = StrToInt(eLevelNumber->text().toStdString());
    if (number < 1 || number > LevelCount) {
        ShowPlainMessage(QStringLiteral("Please 1 between 32 !"));
        return;
    }
    CurrentLevel = static_cast<std::uint8_t>(number);
    ShowLevel();
}

void TForm1::btnChangeNameClick()
{
    eLevelName->setEnabled(true);
    eLevelName->setFocus(Qt::OtherFocusReason);
    eLevelName->selectAll();
}

void TForm1::eLevelNameExit()
{
    StoreLevelName(TypedLevelName());
    eLevelName->setEnabled(false);
}

std::string TForm1::TypedLevelName() const
{
    return eLevelName->text().left(NameLength).toLatin1().toStdString();
}

std::string TForm1::StoredLevelName(const std::string& name)
{
    std::string stored = name.substr(0, NameLength);
    stored.resize(NameLength, ' ');
    return stored;
}

void TForm1::cbBonusChange(int)
{
    if (cbBonus->currentIndex() >= 0)
        StoreBonusType(cbBonus->currentIndex());
}

void TForm1::cbTuzkerekChange(int)
{
    if (cbTuzkerek->currentIndex() >= 0)
        StoreObjectType(cbTuzkerek->currentIndex());
}

void TForm1::cbRepeatChange(int)
{
    if (cbRepeat->currentIndex() >= 0)
        StoreShotCount(cbRepeat->currentIndex());
}

void TForm1::cbOrokEletClick(bool checked)
{
    undoStack->push(new UnlimitedLivesCommand(checked));
}

void TForm1::StoreLevelName(const std::string& name)
{
    const LevelSnapshot before = LevelSnapshot::Take(CurrentLevel);
    Levels.LevelNames[CurrentLevel - 1] = StoredLevelName(name);
    RecordLevelEdit(QStringLiteral("Level name"), before);
}

void TForm1::StoreBonusType(int index)
{
    const LevelSnapshot before = LevelSnapshot::Take(CurrentLevel);
    Levels.BonusTypes[CurrentLevel - 1] = static_cast<std::uint8_t>(index);
    RecordLevelEdit(QStringLiteral("Bonus type"), before);
}

void TForm1::StoreObjectType(int index)
{
    const LevelSnapshot before = LevelSnapshot::Take(CurrentLevel);
    Levels.ObjectTypes[CurrentLevel - 1] = static_cast<std::uint8_t>(index);
    RecordLevelEdit(QStringLiteral("Object type"), before);
}

void TForm1::StoreShotCount(int index)
{
    const LevelSnapshot before = LevelSnapshot::Take(CurrentLevel);
    Levels.ShotCounts[CurrentLevel - 1] = static_cast<std::uint8_t>(index + 1);
    RecordLevelEdit(QStringLiteral("Shot count"), before);
}

} // namespace zq
