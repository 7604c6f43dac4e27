#include "ui/LevelPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWidget>

#include "editing/EditingSession.h"
#include "editing/LevelEdits.h"
#include "platform/EventGuard.h"
#include "platform/MessageBoxes.h"
#include "platform/StrToInt.h"
#include "ui/CheckBoxIndicator.h"
#include "ui/EditKeyRouter.h"
#include "ui/LevelNameValidator.h"
#include "ui/NamedItems.h"
#include "ui/PanelAccessibleNames.h"
#include "ui/PanelButtons.h"
#include "ui/WindowFont.h"

namespace zq {

namespace {

constexpr LevelAttribute Attributes[] = {LevelAttribute::BonusType, LevelAttribute::ObjectType,
                                         LevelAttribute::ShotCount};

QLabel* PanelLabel(QWidget* client, const char* name, const char* caption, QRect place)
{
    auto* label = Named(new QLabel(QString::fromLatin1(caption), client), name);
    label->setFont(LabelFont());
    label->setGeometry(place);
    return label;
}

// A wheel turned over a box that does not have the focus would focus it and pick an item: scrolling
// the window past the panel would change the level. Only the box with the focus takes the wheel.
class WheelOnlyWhenFocused : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus();
    }
};

// A box shows its stored item as text with no item selected, and Qt steps from no item to the first:
// Down in a box that shows "3 X" would give "1 X". The item shown is selected, quietly, before an arrow
// key or the wheel steps from it.
class StepFromShownItem : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QComboBox*>(watched);
        const bool steps = (event->type() == QEvent::KeyPress && IsStepKey(static_cast<QKeyEvent*>(event)->key())) ||
                           (event->type() == QEvent::Wheel && box->hasFocus());
        if (steps && box->currentIndex() < 0) {
            const int shown = box->findText(box->currentText(), Qt::MatchExactly);
            if (shown >= 0) {
                const QSignalBlocker quiet(box);
                box->setCurrentIndex(shown);
            }
        }
        return false;
    }

private:
    static bool IsStepKey(int key)
    {
        return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    }
};

QComboBox* AttributeBox(QWidget* client, const char* name, const std::array<std::string_view, 4>& items,
                        QRect place)
{
    auto* box = Named(new QComboBox(client), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    for (std::string_view item : items)
        box->addItem(ItemText(item));
    box->setCurrentIndex(-1);
    box->setGeometry(place);
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new WheelOnlyWhenFocused(box));
    box->installEventFilter(new StepFromShownItem(box));
    // Qt picks the item whose text was typed when Enter is pressed in the edit field or the field
    // loses the focus; here only a pick from the list (or the arrow keys) chooses an item.
    QObject::disconnect(box->lineEdit(), SIGNAL(returnPressed()), box, nullptr);
    QObject::disconnect(box->lineEdit(), SIGNAL(editingFinished()), box, nullptr);
    return box;
}

template <typename Button>
Button* PanelButton(QWidget* client, const char* name, const char* caption, QRect place)
{
    auto* button = Named(new Button(QString::fromLatin1(caption), client), name);
    button->setAutoDefault(false);
    button->setGeometry(place);
    TakeFocusOnLeftPressOnly(button);
    return button;
}

// The text of a box's item, or an empty text for an index the box does not have.
QString ItemTextOf(const QComboBox* box, int index)
{
    return index >= 0 && index < box->count() ? box->itemText(index) : QString();
}

// Shows the text of a box's item the way ShowLevel does: the text only, no item selected.
void ShowItemText(QComboBox* box, int index)
{
    const QString text = ItemTextOf(box, index);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

} // namespace

LevelPanel::LevelPanel(QWidget* client, EditingSession& session)
    : QObject(client)
    , session_(session)
{
    setObjectName(QStringLiteral("levelPanel"));
    CreateControls(client);
    FollowDocument();
}

void LevelPanel::CreateControls(QWidget* client)
{
    LevelPanelControls& c = controls_;
    // The label shows its caption as it is: a single "&" needs no doubling without a buddy.
    c.Label1 = PanelLabel(client, "Label1", "Level number & name :", {448, 0, 158, 16});
    c.eLevelNumber = Named(new QLineEdit(QStringLiteral("1"), client), "eLevelNumber");
    c.eLevelNumber->setGeometry(448, 16, 37, 21);
    c.eLevelName = Named(new QLineEdit(client), "eLevelName");
    c.eLevelName->setGeometry(488, 16, 49, 21);
    c.eLevelName->setMaxLength(NameLength);
    c.eLevelName->setValidator(new LevelNameValidator(c.eLevelName));
    c.eLevelName->setEnabled(false);
    c.Label2 = PanelLabel(client, "Label2", "Type of bonus :", {448, 40, 108, 16});
    c.cbBonus = AttributeBox(client, "cbBonus", BonusItems, {448, 56, 145, 21});
    c.Label3 = PanelLabel(client, "Label3", "Type of object :", {448, 84, 109, 16});
    c.cbTuzkerek = AttributeBox(client, "cbTuzkerek", ObjectItems, {448, 100, 145, 21});
    c.Label4 = PanelLabel(client, "Label4", "How many shot :", {448, 124, 113, 16});
    c.cbRepeat = AttributeBox(client, "cbRepeat", ShotItems, {448, 140, 145, 21});
    NamePanelFields(c.eLevelNumber, c.eLevelName, c.cbBonus, c.cbTuzkerek, c.cbRepeat);

    c.btnFirst = PanelButton<QPushButton>(client, "btnFirst", "F&irst level", {448, 164, 80, 25});
    c.btnPrev = PanelButton<QPushButton>(client, "btnPrev", "&Previous level", {448, 192, 80, 25});
    c.btnNextLevel = PanelButton<QPushButton>(client, "btnNextLevel", "&Next level", {448, 220, 80, 25});
    c.btnLast = PanelButton<QPushButton>(client, "btnLast", "&Last level", {448, 248, 80, 25});
    c.btnChangeName = PanelButton<QPushButton>(client, "btnChangeName", "&Change the name", {448, 276, 109, 25});
    c.btnFill = PanelButton<TPressButton>(client, "btnFill", "Fill", {448, 304, 75, 25});
    c.btnFill->setToolTip(QStringLiteral("Avail.: Alone, CTRL, SHIFT !"));
    c.bntEmpty = PanelButton<QPushButton>(client, "bntEmpty", "Empty", {448, 332, 75, 25});
    c.cbOrokElet = Named(new QCheckBox(QStringLiteral("Unlimited live."), client), "cbOrokElet");
    c.cbOrokElet->setGeometry(448, 360, 97, 17);
    TakeFocusOnLeftPressOnly(c.cbOrokElet);
    FrameCheckBoxIndicator(c.cbOrokElet);

    QWidget* const tabOrder[] = {c.eLevelNumber, c.eLevelName, c.cbBonus, c.btnFirst, c.btnPrev,
                                 c.btnNextLevel, c.btnLast, c.btnChangeName, c.btnFill, c.bntEmpty,
                                 c.cbTuzkerek, c.cbRepeat, c.cbOrokElet};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The box has toggled itself already; the document follows it here.
    connect(c.cbOrokElet, &QCheckBox::clicked, this,
            Guarded([this](bool checked) { StoreUnlimitedLives(session_, checked); }));
}

// The playfield follows the document by itself (PlayfieldView); the panel shows the level that is
// current, and a stored change of the name or an attribute where it shows another one.
void LevelPanel::FollowDocument()
{
    DocumentSignals* const document = &session_.Signals();
    connect(document, &DocumentSignals::unlimitedLivesChanged, this,
            [this] { controls_.cbOrokElet->setChecked(session_.Document().UnlimitedLives()); });
    connect(document, &DocumentSignals::levelSetReplaced, this, &LevelPanel::ShowLevel);
    connect(document, &DocumentSignals::currentLevelChanged, this, &LevelPanel::ShowLevel);
    connect(document, &DocumentSignals::levelNameChanged, this, [this](int level) {
        if (level == session_.Document().CurrentLevel())
            ShowStoredLevelName();
    });
    connect(document, &DocumentSignals::levelAttributeChanged, this, [this](int level, LevelAttribute attribute) {
        if (level == session_.Document().CurrentLevel())
            ShowStoredAttribute(attribute);
    });
}

void LevelPanel::ShowLevel()
{
    const LevelDocument& document = session_.Document();
    const int level = document.CurrentLevel();
    controls_.eLevelNumber->setText(QString::number(level));
    controls_.eLevelName->setText(QString::fromLatin1(document.Levels().LevelNames[level - 1]));
    for (const LevelAttribute attribute : Attributes)
        ShowItemText(AttributeBoxOf(attribute), StoredItemIndex(attribute));
}

QComboBox* LevelPanel::AttributeBoxOf(LevelAttribute attribute) const
{
    switch (attribute) {
    case LevelAttribute::BonusType: return controls_.cbBonus;
    case LevelAttribute::ObjectType: return controls_.cbTuzkerek;
    case LevelAttribute::ShotCount: break;
    }
    return controls_.cbRepeat;
}

int LevelPanel::StoredItemIndex(LevelAttribute attribute) const
{
    const LevelDocument& document = session_.Document();
    return ItemIndexOf(attribute, document.Attribute(document.CurrentLevel(), attribute));
}

// The name edit is left as it is when it shows the stored name already, as it does after the name typed
// into it was stored.
void LevelPanel::ShowStoredLevelName()
{
    const LevelDocument& document = session_.Document();
    const std::string& stored = document.Levels().LevelNames[document.CurrentLevel() - 1];
    if (StoredLevelName(TypedLevelName()) != StoredLevelName(stored))
        controls_.eLevelName->setText(QString::fromLatin1(stored));
}

// A box is left as it is when it shows the stored value's item already, as it does after a pick.
void LevelPanel::ShowStoredAttribute(LevelAttribute attribute)
{
    if (BoxHoldsTyping(attribute))
        ShowItemText(AttributeBoxOf(attribute), StoredItemIndex(attribute));
}

void LevelPanel::GoToFirst()
{
    StoreTypedLevelName();
    session_.Document().SetCurrentLevel(1);
}

void LevelPanel::GoToPrevious()
{
    StoreTypedLevelName();
    LevelDocument& document = session_.Document();
    if (document.CurrentLevel() > 1)
        document.SetCurrentLevel(document.CurrentLevel() - 1);
}

void LevelPanel::GoToNext()
{
    StoreTypedLevelName();
    LevelDocument& document = session_.Document();
    if (document.CurrentLevel() < LevelCount)
        document.SetCurrentLevel(document.CurrentLevel() + 1);
}

void LevelPanel::GoToLast()
{
    StoreTypedLevelName();
    session_.Document().SetCurrentLevel(LevelCount);
}

void LevelPanel::ConfirmLevelNumber()
{
    const std::int32_t number = StrToInt(controls_.eLevelNumber->text().toStdString());
    if (number < 1 || number > LevelCount) {
        ShowPlainMessage(LevelOutOfRangeMessage());
        return;
    }
    session_.Document().SetCurrentLevel(number);
}

void LevelPanel::OpenNameEdit()
{
    controls_.eLevelName->setEnabled(true);
    controls_.eLevelName->setFocus(Qt::OtherFocusReason);
    controls_.eLevelName->selectAll();
}

// A change of level by a key or a menu leaves the focus in the open name edit: the name typed there is
// stored first, as leaving the edit would store it, and the edit stays open for the next level's name.
void LevelPanel::StoreTypedLevelName()
{
    if (LevelNameHoldsTyping())
        StoreLevelName(session_, TypedLevelName());
}

void LevelPanel::ConfirmLevelName()
{
    StoreLevelName(session_, TypedLevelName());
    controls_.eLevelName->setEnabled(false);
}

void LevelPanel::StoreOpenName()
{
    if (controls_.eLevelName->isEnabled())
        StoreLevelName(session_, TypedLevelName());
}

std::string LevelPanel::TypedLevelName() const
{
    return controls_.eLevelName->text().left(NameLength).toLatin1().toStdString();
}

void LevelPanel::PickAttribute(LevelAttribute attribute)
{
    const int index = AttributeBoxOf(attribute)->currentIndex();
    if (index >= 0)
        StoreAttribute(session_, attribute, index);
}

// The text differs from what ShowLevel put there.
bool LevelPanel::LevelNumberHoldsTyping() const
{
    return controls_.eLevelNumber->text() != QString::number(session_.Document().CurrentLevel());
}

// Leaving the open name edit now would store another name.
bool LevelPanel::LevelNameHoldsTyping() const
{
    const LevelDocument& document = session_.Document();
    return controls_.eLevelName->isEnabled() &&
           StoredLevelName(TypedLevelName()) != StoredLevelName(document.Levels().LevelNames[document.CurrentLevel() - 1]);
}

// The box shows another text than that of the stored value's item, as ShowLevel or a pick left it.
bool LevelPanel::BoxHoldsTyping(LevelAttribute attribute) const
{
    const QComboBox* const box = AttributeBoxOf(attribute);
    return box->currentText() != ItemTextOf(box, StoredItemIndex(attribute));
}

void LevelPanel::RouteKeys(const QList<QKeySequence>& undo, const QList<QKeySequence>& redo,
                           const QList<QKeySequence>& copy, const QList<QKeySequence>& cut,
                           const QList<QKeySequence>& paste)
{
    auto* router = new EditKeyRouter(undo, redo, this);
    QLineEdit* const number = controls_.eLevelNumber;
    router->Watch(number, number, [this] { return LevelNumberHoldsTyping(); });
    // The level-number box has the focus most of the time (at start and after Enter): there the
    // clipboard keys copy, cut and paste levels unless a number is being typed. In the name edit they
    // always work on the name.
    router->RouteClipboardKeys(number, copy, cut, paste);
    router->Watch(controls_.eLevelName, controls_.eLevelName, [this] { return LevelNameHoldsTyping(); });
    for (const LevelAttribute attribute : Attributes) {
        QComboBox* const box = AttributeBoxOf(attribute);
        const auto holdsTyping = [this, attribute] { return BoxHoldsTyping(attribute); };
        router->Watch(box, box->lineEdit(), holdsTyping);
        router->Watch(box->lineEdit(), box->lineEdit(), holdsTyping);
    }
}

} // namespace zq
