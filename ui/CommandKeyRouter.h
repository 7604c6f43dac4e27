#pragma once
#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace zq {

// Decides, by the control that has the keyboard focus, whether a key of the window's editing commands
// (the tool keys, the transforms, Delete, Esc, the arrow keys that move selected cells) runs its
// command or stays with that control:
// - a text field (the level-number box, the name edit, an attribute box) keeps every such key typed
//   without Ctrl and Alt, for its text, and an attribute box Alt+Up and Alt+Down too, for its list; Esc,
//   and Up and Down outside a box, which a one-line field has no use for, run the command;
// - a control named by KeepKeysIn (the Levels panel) keeps every such key, for its own keys;
// - anywhere else in the window the command runs.
// While a gesture on the playfield is in progress Esc runs its command wherever the focus is: it
// cancels the gesture before anything else.
//
// It works on Qt's shortcut override: before a shortcut runs, the focus control is asked whether it
// takes the key itself, and a control that keeps the key answers yes here.
class CommandKeyRouter : public QObject {
public:
    explicit CommandKeyRouter(QWidget* window);

    // Puts the keys of an action under the rule: its shortcuts as they are at each key press.
    void Route(QAction* action);
    // A control whose focus (its own or a child's) keeps every routed key.
    void KeepKeysIn(QWidget* control);
    void SetGestureInProgress(std::function<bool()> inProgress) { gestureInProgress_ = std::move(inProgress); }

    // Whether a routed key stays with the control that has the focus.
    bool FocusKeeps(const QWidget* focus, QKeyCombination key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsRouted(QKeyCombination key) const;

    QWidget* window_;
    std::vector<QPointer<QAction>> actions_;
    std::vector<QPointer<QWidget>> keepers_;
    std::function<bool()> gestureInProgress_;
};

} // namespace zq
