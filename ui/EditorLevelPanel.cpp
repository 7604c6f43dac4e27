// The level panel's handlers: navigation, the level-number entry, the name edit and the attribute boxes.
#include "ui/Editor.h"

#include <QComboBox>
#include <QLineEdit>

#include "editing/LevelEdits.h"
#include "platform/MessageBoxes.h"
#include "platform/StrToInt.h"

namespace zq {

void TForm1::btnFirstClick()
{
    StoreTypedLevelName();
    Document().SetCurrentLevel(1);
}

void TForm1::btnPrevClick()
{
    StoreTypedLevelName();
    if (Document().CurrentLevel() > 1)
        Document().SetCurrentLevel(Document().CurrentLevel() - 1);
}

void TForm1::btnNextLevelClick()
{
    StoreTypedLevelName();
    if (Document().CurrentLevel() < LevelCount)
        Document().SetCurrentLevel(Document().CurrentLevel() + 1);
}

void TForm1::btnLastClick()
{
    StoreTypedLevelName();
    Document().SetCurrentLevel(LevelCount);
}

void TForm1::eLevelNumberExit()
{
    const std::int32_t number = StrToInt(eLevelNumber->text().toStdString());
    if (number < 1 || number > LevelCount) {
        ShowPlainMessage(LevelOutOfRangeMessage());
        return;
    }
    Document().SetCurrentLevel(number);
}

void TForm1::btnChangeNameClick()
{
    // Enabling comes first, because Qt gives no focus to a disabled widget.
    eLevelName->setEnabled(true);
    eLevelName->setFocus(Qt::OtherFocusReason);
    eLevelName->selectAll();
}

// A change of level by a key or a menu leaves the focus in the open name edit: the name typed there is
// stored first, as leaving the edit would store it, and the edit stays open for the next level's name.
void TForm1::StoreTypedLevelName()
{
    if (LevelNameHoldsTyping())
        StoreLevelName(session_, TypedLevelName());
}

void TForm1::eLevelNameExit()
{
    StoreLevelName(session_, TypedLevelName());
    eLevelName->setEnabled(false);
}

std::string TForm1::TypedLevelName() const
{
    // Cuts to NameLength characters before the conversion, which makes one byte of each.
    return eLevelName->text().left(NameLength).toLatin1().toStdString();
}

void TForm1::cbBonusChange(int)
{
    AttributeBoxChange(LevelAttribute::BonusType);
}

void TForm1::cbTuzkerekChange(int)
{
    AttributeBoxChange(LevelAttribute::ObjectType);
}

void TForm1::cbRepeatChange(int)
{
    AttributeBoxChange(LevelAttribute::ShotCount);
}

void TForm1::AttributeBoxChange(LevelAttribute attribute)
{
    const int index = AttributeBoxOf(attribute)->currentIndex();
    // A combo box without a current item reports -1, which must not be stored.
    if (index >= 0)
        StoreAttribute(session_, attribute, index);
}

void TForm1::cbOrokEletClick(bool checked)
{
    // The box has toggled itself already; the document follows it here.
    StoreUnlimitedLives(session_, checked);
}

} // namespace zq
