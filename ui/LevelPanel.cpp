// The level panel's handlers: navigation, the level-number entry, the name edit and the attribute boxes.
#include "ui/Editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QUndoStack>

#include "platform/MessageBoxes.h"
#include "platform/StrToInt.h"

namespace zq {

void TForm1::btnFirstClick()
{
    document_.SetCurrentLevel(1);
}

void TForm1::btnPrevClick()
{
    // At level 1 nothing happens, so the number passed on never drops below 1; from level 5 it
    // goes to 4.
    if (document_.CurrentLevel() > 1)
        document_.SetCurrentLevel(document_.CurrentLevel() - 1);
}

void TForm1::btnNextLevelClick()
{
    if (document_.CurrentLevel() < LevelCount)
        document_.SetCurrentLevel(document_.CurrentLevel() + 1);
}

void TForm1::btnLastClick()
{
    document_.SetCurrentLevel(LevelCount);
}

void TForm1::eLevelNumberExit()
{
    const std::int32_t number = StrToInt(eLevelNumber->text().toStdString());
    if (number < 1 || number > LevelCount) {
        ShowPlainMessage(QStringLiteral("Please 1 between 32 !"));
        return;
    }
    document_.SetCurrentLevel(number);
}

void TForm1::btnChangeNameClick()
{
    // A disabled widget takes no focus, so enabling comes first; the selection lets typing replace
    // the old name. eLevelNameExit disables the box again.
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
    // Latin-1 gives one byte per QChar, so after this cut the result has at most NameLength bytes.
    return eLevelName->text().left(NameLength).toLatin1().toStdString();
}

// Brings a name to exactly NameLength bytes: a longer one loses its end, a shorter one gets
// trailing spaces, and an empty one becomes all spaces.
std::string TForm1::StoredLevelName(const std::string& name)
{
    std::string stored = name.substr(0, NameLength);
    stored.resize(NameLength, ' ');
    return stored;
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
    // The index is read from the box, not from the change handlers' ignored argument; it is -1
    // while no item is selected, and then nothing is stored.
    const int index = AttributeBoxOf(attribute)->currentIndex();
    if (index >= 0)
        StoreAttribute(attribute, index);
}

void TForm1::cbOrokEletClick(bool checked)
{
    // The box has toggled itself already; the document follows it here.
    EditDocument(QStringLiteral("Unlimited lives"), [&](LevelDocument& document) { document.SetUnlimitedLives(checked); });
}

void TForm1::StoreLevelName(const std::string& name)
{
    EditDocument(QStringLiteral("Level name"), [&](LevelDocument& document) {
        document.SetLevelName(document.CurrentLevel(), StoredLevelName(name));
    });
}

void TForm1::StoreAttribute(LevelAttribute attribute, int index)
{
    // Indexed by the enumerator's number, so the order here must follow LevelAttribute's, and a
    // new attribute needs an entry too.
    static constexpr const char* EditNames[] = {"Bonus type", "Object type", "Shot count"};
    EditDocument(QString::fromLatin1(EditNames[static_cast<int>(attribute)]), [&](LevelDocument& document) {
        document.SetAttribute(document.CurrentLevel(), attribute, ValueOfItem(attribute, index));
    });
}

} // namespace zq
