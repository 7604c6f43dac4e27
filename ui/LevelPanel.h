#pragma once
#include <QObject>
#include <QString>
#include <string>
#include <string_view>

#include "level/AttributeItems.h"

class QCheckBox;
class QComboBox;
class QKeySequence;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
template <typename T> class QList;

namespace zq {

class EditingSession;
class TPressButton;

// The controls of the level panel, each named after its object name.
struct LevelPanelControls {
    QLabel* Label1;
    QLineEdit* eLevelNumber;
    QLineEdit* eLevelName;
    QLabel* Label2;
    QComboBox* cbBonus;
    QLabel* Label3;
    QComboBox* cbTuzkerek;
    QLabel* Label4;
    QComboBox* cbRepeat;
    QPushButton* btnFirst;
    QPushButton* btnPrev;
    QPushButton* btnNextLevel;
    QPushButton* btnLast;
    QPushButton* btnChangeName;
    TPressButton* btnFill;
    QPushButton* bntEmpty;
    QCheckBox* cbOrokElet;   // shows the document's unlimited-lives flag; a click toggles it
};

// The level panel beside the playfield: the level's number and name, its three attributes, the
// navigation buttons, Fill and Empty, and the unlimited-lives check box. It shows the CurrentLevel of
// the session's document and follows its changes; the window's handlers of its controls call the
// commands below. The check box stores its state in the document itself.
class LevelPanel : public QObject {
    Q_OBJECT
public:
    // The controls go onto client at their places, in their tab order.
    LevelPanel(QWidget* client, EditingSession& session);

    const LevelPanelControls& Controls() const { return controls_; }

    // Shows the CurrentLevel's number, name and attributes.
    void ShowLevel();

    // Navigation: the name being typed is stored first, and the edit stays open for the next level.
    void GoToFirst();
    void GoToPrevious();
    void GoToNext();
    void GoToLast();
    // The level-number edit's text becomes the CurrentLevel, or the level box's message says why not.
    void ConfirmLevelNumber();
    // Opens the name edit with its text selected; leaving it stores the name and locks it again.
    void OpenNameEdit();
    void ConfirmLevelName();
    // Stores the name being typed where the name edit is open (the window closes with it open).
    void StoreOpenName();
    // An attribute box's pick stores its item.
    void PickAttribute(LevelAttribute attribute);

    // Whether the level-number edit holds typing not confirmed yet.
    bool LevelNumberHoldsTyping() const;
    // The undo keys, and the clipboard keys in the level-number box, go to typing where the panel's
    // fields hold some, else to the window's commands.
    void RouteKeys(const QList<QKeySequence>& undo, const QList<QKeySequence>& redo,
                   const QList<QKeySequence>& copy, const QList<QKeySequence>& cut,
                   const QList<QKeySequence>& paste);

private:
    void CreateControls(QWidget* client);
    void FollowDocument();
    QComboBox* AttributeBoxOf(LevelAttribute attribute) const;
    // The list index of the stored value of an attribute of the CurrentLevel.
    int StoredItemIndex(LevelAttribute attribute) const;
    void ShowStoredLevelName();
    void ShowStoredAttribute(LevelAttribute attribute);
    void StoreTypedLevelName();
    // The name as the name edit shows it.
    std::string TypedLevelName() const;
    bool LevelNameHoldsTyping() const;
    bool BoxHoldsTyping(LevelAttribute attribute) const;

    EditingSession& session_;
    LevelPanelControls controls_{};
};

// The level box's answer to a number that names no level, shown wherever a level number is asked for.
inline QString LevelOutOfRangeMessage() { return QStringLiteral("Please 1 between 32 !"); }

// An attribute item's text as the boxes show it.
inline QString ItemText(std::string_view item)
{
    return QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size()));
}

} // namespace zq
