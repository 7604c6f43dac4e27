#pragma once
#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QAction;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace zq {

// The kind of control that has the keyboard focus, as the key rule tells them apart.
enum class FocusKind {
    Control,               // a button, a check box, the playfield, the Levels panel, ...
    OneLineField,          // a line edit of its own (the name edit, the level-number box being typed into)
    OneLineFieldAsStored,  // a watched line edit that holds no typing: it shows what the document holds
    EditableBox,           // an editable combo box (an attribute box) or its line edit
    EditableBoxAsStored,   // a watched editable box that holds no typing
    LevelNumberAsShown,    // the level-number box with the number of the current level as it was shown
};

// The kind of a key of the window's editing commands, as the key rule tells them apart.
enum class KeyKind {
    ToolKey,      // the key of a tool or of Mirror drawing
    Escape,
    PlainUpDown,  // Up or Down without a modifier
    AltUpDown,    // Alt+Up or Alt+Down
    Plain,        // any other key without Ctrl, Alt and Meta (a letter, Delete, Left, ...)
    Modified,     // any other key with Ctrl, Alt or Meta
    TypingEdit,   // Undo or Redo, and Cut, Copy or Paste where a watched field routes them
    GestureEscape,  // Esc while a gesture of the tools is held, wherever the focus is
};

// Whether a command key stays with the control that has the focus, runs its command, edits the typing
// of the field that has the focus (its own undo, redo, cut, copy or paste) or cancels the gesture held.
enum class KeyGoes { ToControl, ToCommand, ToTyping, ToGesture };

// The key rule, one row a kind of control:
// - anywhere but in a text field the command runs (the Levels panel keeps its own keys itself: its
//   arrows, Home, End, Delete, the Menu key, Shift+F10 and Esc while a level is dragged);
// - a text field keeps every key typed without Ctrl and Alt, for its text, and an attribute box Up,
//   Down, Alt+Up and Alt+Down too, for its list; Esc, and Up and Down outside a box, which a one-line
//   field has no use for, run the command;
// - the level-number box, while it shows the number of the current level as it was shown, lets the tool
//   keys run their command too; once its text has changed it is a one-line field like any other;
// - in a watched field the undo keys (and where it routes them the clipboard keys) edit the field's
//   typing while it holds typing not confirmed yet, and run the window's command once it shows what the
//   document holds;
// - Esc while a gesture is held cancels it, before anything else takes the key.
KeyGoes KeyRule(FocusKind focus, KeyKind key);

// Puts the rule to work on the window's keys. It works on Qt's shortcut override: before a shortcut
// runs, the focus control is asked whether it takes the key itself, and a control that keeps the key
// answers yes here. The key presses that then reach a watched field or the playfield go where the rule
// says as well. Made before the window's other watchers of the keys, which see every key first.
class CommandKeyRouter : public QObject {
public:
    explicit CommandKeyRouter(QWidget* window);

    // Puts the keys of an action under the rule: its shortcuts as they are at each key press.
    void Route(QAction* action);
    // The same for the action of a tool (or Mirror drawing), whose key is a tool key.
    void RouteTool(QAction* tool);
    // The level-number box, and whether it shows the number of the current level as it was shown.
    void SetLevelNumberBox(QLineEdit* box, std::function<bool()> showsLevel);

    // The window's undo and redo keys, for the fields watched below.
    void SetTypingKeys(QList<QKeySequence> undoKeys, QList<QKeySequence> redoKeys);
    // focusWidget: the widget that has the focus while the user types into edit (an editable combo box
    // has it itself, not its line edit). holdsTyping tells whether the edit holds typing that has not
    // been confirmed yet: a QLineEdit claims the undo keys for its own text undo, so that without this
    // the window's Undo would never run while the focus rests in the level-number edit.
    void WatchTyping(QWidget* focusWidget, QLineEdit* edit, std::function<bool()> holdsTyping);
    // For a widget already watched: the copy, cut and paste keys too.
    void RouteClipboardKeys(QWidget* focusWidget, QList<QKeySequence> copyKeys, QList<QKeySequence> cutKeys,
                            QList<QKeySequence> pasteKeys);
    // Whether a gesture of the tools is held, and how it is cancelled.
    void SetGesture(std::function<bool()> held, std::function<void()> cancel);
    // The key presses that reach the playfield (no command took them) go to pressed, which tells
    // whether it took the key.
    void SetPlayfieldKeys(QWidget* playfield, std::function<bool(const QKeyEvent&)> pressed);

    // Whether a routed key stays with the control that has the focus.
    bool FocusKeeps(const QWidget* focus, QKeyCombination key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using EditCall = std::function<void(QLineEdit&)>;
    struct Typing {
        QLineEdit* edit;
        std::function<bool()> holdsTyping;
        std::vector<std::pair<QList<QKeySequence>, EditCall>> keys;   // the keys routed, and what each does to the text
    };

    // What the key press or its shortcut override comes to, where the rule decides it: nothing where
    // the control itself answers, as it does for keys of no command.
    bool Decide(QObject* watched, QKeyEvent& event);
    bool DecideTyping(const QWidget* focus, QKeyEvent& event);
    bool DecideCommand(const QWidget* focus, QKeyEvent& event) const;
    bool IsGestureEscape(const QKeyEvent& event) const;
    bool IsRouted(QKeyCombination key) const;
    FocusKind KindOf(const QWidget* focus) const;
    KeyKind KindOf(QKeyCombination key) const;

    QWidget* window_;
    std::vector<QPointer<QAction>> actions_;
    std::vector<QPointer<QAction>> toolActions_;
    QPointer<QLineEdit> levelNumberBox_;
    std::function<bool()> levelNumberShown_;
    QList<QKeySequence> undoKeys_;
    QList<QKeySequence> redoKeys_;
    std::map<const QObject*, Typing> typing_;
    std::function<bool()> gestureHeld_;
    std::function<void()> cancelGesture_;
    const QWidget* playfield_ = nullptr;
    std::function<bool(const QKeyEvent&)> playfieldPressed_;
};

} // namespace zq
