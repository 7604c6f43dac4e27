#pragma once
#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QLineEdit;
class QWidget;

namespace zq {

// The kind of control that has the keyboard focus, as the key rule tells them apart.
enum class FocusKind {
    Control,             // a button, a check box, the playfield, the Levels panel, ...
    OneLineField,        // a line edit of its own (the name edit, the level-number box being typed into)
    EditableBox,         // an editable combo box (an attribute box) or its line edit
    LevelNumberAsShown,  // the level-number box with the number of the current level as it was shown
};

// The kind of a key of the window's editing commands, as the key rule tells them apart.
enum class KeyKind {
    ToolKey,      // the key of a tool or of Mirror drawing
    Escape,
    PlainUpDown,  // Up or Down without a modifier
    AltUpDown,    // Alt+Up or Alt+Down
    Plain,        // any other key without Ctrl, Alt and Meta (a letter, Delete, Left, ...)
    Modified,     // any other key with Ctrl, Alt or Meta
};

// Whether a command key stays with the control that has the focus or runs its command.
enum class KeyGoes { ToControl, ToCommand };

// The key rule, one row a kind of control:
// - anywhere but in a text field the command runs (the Levels panel keeps its own keys itself: its
//   arrows, Home, End, Delete, the Menu key, Shift+F10 and Esc while a level is dragged);
// - a text field keeps every key typed without Ctrl and Alt, for its text, and an attribute box Up,
//   Down, Alt+Up and Alt+Down too, for its list; Esc, and Up and Down outside a box, which a one-line
//   field has no use for, run the command;
// - the level-number box, while it shows the number of the current level as it was shown, lets the tool
//   keys run their command too; once its text has changed it is a one-line field like any other.
KeyGoes KeyRule(FocusKind focus, KeyKind key);

// Puts the rule to work on the window's command keys. It works on Qt's shortcut override: before a
// shortcut runs, the focus control is asked whether it takes the key itself, and a control that keeps
// the key answers yes here.
class CommandKeyRouter : public QObject {
public:
    explicit CommandKeyRouter(QWidget* window);

    // Puts the keys of an action under the rule: its shortcuts as they are at each key press.
    void Route(QAction* action);
    // The same for the action of a tool (or Mirror drawing), whose key is a tool key.
    void RouteTool(QAction* tool);
    // The level-number box, and whether it shows the number of the current level as it was shown.
    void SetLevelNumberBox(QLineEdit* box, std::function<bool()> showsLevel);

    // Whether a routed key stays with the control that has the focus.
    bool FocusKeeps(const QWidget* focus, QKeyCombination key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsRouted(QKeyCombination key) const;
    FocusKind KindOf(const QWidget* focus) const;
    KeyKind KindOf(QKeyCombination key) const;

    QWidget* window_;
    std::vector<QPointer<QAction>> actions_;
    std::vector<QPointer<QAction>> toolActions_;
    QPointer<QLineEdit> levelNumberBox_;
    std::function<bool()> levelNumberShown_;
};

} // namespace zq
