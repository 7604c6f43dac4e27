#include "ui/CommandKeyRouter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <optional>

#include "platform/EventGuard.h"

namespace zq {

namespace {

// The key as shortcuts name it: a key of the number pad counts as the same key elsewhere.
QKeyCombination ShortcutKey(const QKeyEvent& event)
{
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
}

// The editable box a focus widget belongs to: the box itself has the focus, or its line edit.
const QComboBox* EditableBoxOf(const QWidget* focus)
{
    for (const QWidget* widget = focus; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* box = qobject_cast<const QComboBox*>(widget))
            return box->isEditable() ? box : nullptr;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

// Whether a widget lies in the window, a part of it that floats in a window of its own included.
bool BelongsTo(const QWidget* widget, const QWidget* window)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == window)
            return true;
    }
    return false;
}

bool HasKey(const std::vector<QPointer<QAction>>& actions, QKeyCombination key)
{
    const QKeySequence pressed(key);
    return std::any_of(actions.begin(), actions.end(), [&](const QPointer<QAction>& action) {
        return action != nullptr && action->shortcuts().contains(pressed);
    });
}

} // namespace

KeyGoes KeyRule(FocusKind focus, KeyKind key)
{
    constexpr KeyGoes C = KeyGoes::ToCommand;
    constexpr KeyGoes K = KeyGoes::ToControl;
    constexpr KeyGoes T = KeyGoes::ToTyping;
    constexpr KeyGoes G = KeyGoes::ToGesture;
    // clang-format off
    //                                          ToolKey Escape PlainUpDown AltUpDown Plain Modified TypingEdit GestureEscape
    constexpr KeyGoes control[] =              {C,      C,     C,          C,        C,    C,       C,         G};
    constexpr KeyGoes oneLineField[] =         {K,      C,     C,          C,        K,    C,       T,         G};
    constexpr KeyGoes oneLineFieldAsStored[] = {K,      C,     C,          C,        K,    C,       C,         G};
    constexpr KeyGoes editableBox[] =          {K,      C,     K,          K,        K,    C,       T,         G};
    constexpr KeyGoes editableBoxAsStored[] =  {K,      C,     K,          K,        K,    C,       C,         G};
    constexpr KeyGoes levelNumberAsShown[] =   {C,      C,     C,          C,        K,    C,       C,         G};
    // clang-format on
    const auto column = static_cast<std::size_t>(key);
    switch (focus) {
    case FocusKind::Control: return control[column];
    case FocusKind::OneLineField: return oneLineField[column];
    case FocusKind::OneLineFieldAsStored: return oneLineFieldAsStored[column];
    case FocusKind::EditableBox: return editableBox[column];
    case FocusKind::EditableBoxAsStored: return editableBoxAsStored[column];
    case FocusKind::LevelNumberAsShown: return levelNumberAsShown[column];
    }
    return C;
}

CommandKeyRouter::CommandKeyRouter(QWidget* window)
    : QObject(window)
    , window_(window)
{
    qApp->installEventFilter(this);
}

void CommandKeyRouter::Route(QAction* action)
{
    actions_.emplace_back(action);
}

void CommandKeyRouter::RouteTool(QAction* tool)
{
    Route(tool);
    toolActions_.emplace_back(tool);
}

void CommandKeyRouter::SetLevelNumberBox(QLineEdit* box, std::function<bool()> showsLevel)
{
    levelNumberBox_ = box;
    levelNumberShown_ = std::move(showsLevel);
}

void CommandKeyRouter::SetTypingKeys(QList<QKeySequence> undoKeys, QList<QKeySequence> redoKeys)
{
    undoKeys_ = std::move(undoKeys);
    redoKeys_ = std::move(redoKeys);
}

void CommandKeyRouter::WatchTyping(QWidget* focusWidget, QLineEdit* edit, std::function<bool()> holdsTyping)
{
    typing_[focusWidget] = {edit,
                            std::move(holdsTyping),
                            {{undoKeys_, [](QLineEdit& text) { text.undo(); }},
                             {redoKeys_, [](QLineEdit& text) { text.redo(); }}}};
}

void CommandKeyRouter::RouteClipboardKeys(QWidget* focusWidget, QList<QKeySequence> copyKeys,
                                          QList<QKeySequence> cutKeys, QList<QKeySequence> pasteKeys)
{
    auto& keys = typing_.at(focusWidget).keys;
    keys.emplace_back(std::move(copyKeys), [](QLineEdit& text) { text.copy(); });
    keys.emplace_back(std::move(cutKeys), [](QLineEdit& text) { text.cut(); });
    keys.emplace_back(std::move(pasteKeys), [](QLineEdit& text) { text.paste(); });
}

void CommandKeyRouter::SetGesture(std::function<bool()> held, std::function<void()> cancel)
{
    gestureHeld_ = std::move(held);
    cancelGesture_ = std::move(cancel);
}

void CommandKeyRouter::SetPlayfieldKeys(QWidget* playfield, std::function<bool(const QKeyEvent&)> pressed)
{
    playfield_ = playfield;
    playfieldPressed_ = std::move(pressed);
}

bool CommandKeyRouter::IsRouted(QKeyCombination key) const
{
    return HasKey(actions_, key);
}

FocusKind CommandKeyRouter::KindOf(const QWidget* focus) const
{
    const auto watched = typing_.find(focus);
    const auto asStored = [&] { return watched != typing_.end() && !watched->second.holdsTyping(); };
    if (EditableBoxOf(focus) != nullptr)
        return asStored() ? FocusKind::EditableBoxAsStored : FocusKind::EditableBox;
    if (qobject_cast<const QLineEdit*>(focus) == nullptr)
        return FocusKind::Control;
    if (focus == levelNumberBox_ && levelNumberShown_ && levelNumberShown_())
        return FocusKind::LevelNumberAsShown;
    return asStored() ? FocusKind::OneLineFieldAsStored : FocusKind::OneLineField;
}

KeyKind CommandKeyRouter::KindOf(QKeyCombination key) const
{
    const Qt::KeyboardModifiers held = key.keyboardModifiers();
    const bool upDown = key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
    if (HasKey(toolActions_, key))
        return KeyKind::ToolKey;
    if (key.key() == Qt::Key_Escape)
        return KeyKind::Escape;
    if (upDown && held == Qt::NoModifier)
        return KeyKind::PlainUpDown;
    if (upDown && held == Qt::AltModifier)
        return KeyKind::AltUpDown;
    if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return KeyKind::Modified;
    return KeyKind::Plain;
}

bool CommandKeyRouter::FocusKeeps(const QWidget* focus, QKeyCombination key) const
{
    return focus != nullptr && KeyRule(KindOf(focus), KindOf(key)) == KeyGoes::ToControl;
}

bool CommandKeyRouter::IsGestureEscape(const QKeyEvent& event) const
{
    return event.key() == Qt::Key_Escape && gestureHeld_ && gestureHeld_() && window_ == QApplication::activeWindow();
}

bool CommandKeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    bool decided = false;
    RunGuarded([&] { decided = Decide(watched, *static_cast<QKeyEvent*>(event)); });
    return decided;
}

bool CommandKeyRouter::Decide(QObject* watched, QKeyEvent& event)
{
    const bool isOverride = event.type() == QEvent::ShortcutOverride;
    // Claimed wherever the focus is: the shortcut check (ShortcutOverride) is claimed, the press itself
    // consumed.
    if (IsGestureEscape(event) && KeyRule(FocusKind::Control, KeyKind::GestureEscape) == KeyGoes::ToGesture) {
        if (isOverride)
            event.accept();
        else
            cancelGesture_();
        return true;
    }
    if (!watched->isWidgetType())
        return false;
    const auto* focus = static_cast<const QWidget*>(watched);
    if (isOverride && DecideCommand(focus, event))
        return true;
    if (DecideTyping(focus, event))
        return true;
    // The keys come to the playfield only when no command of the window took them first (the keys of a
    // selection, of the tools and of the transforms are the window's).
    return !isOverride && focus == playfield_ && playfieldPressed_(event);
}

bool CommandKeyRouter::DecideCommand(const QWidget* focus, QKeyEvent& event) const
{
    const QKeyCombination key = ShortcutKey(event);
    if (!BelongsTo(focus, window_) || !IsRouted(key))
        return false;
    std::optional<KeyGoes> goes;
    if (FocusKeeps(focus, key))
        goes = KeyGoes::ToControl;
    else if (KindOf(key) == KeyKind::ToolKey)
        goes = KeyGoes::ToCommand;
    if (!goes)
        return false;   // the control itself answers, as it does for keys of no command
    // Accepted, the shortcut does not run and the key comes to the control as a key press; ignored here,
    // a tool key runs its command even where a line edit would take a letter for its text.
    event.setAccepted(*goes == KeyGoes::ToControl);
    return true;
}

bool CommandKeyRouter::DecideTyping(const QWidget* focus, QKeyEvent& event)
{
    const auto found = typing_.find(focus);
    if (found == typing_.end())
        return false;
    const QKeySequence pressed(ShortcutKey(event));
    const auto& keys = found->second.keys;
    const auto route = std::find_if(keys.begin(), keys.end(), [&](const auto& entry) { return entry.first.contains(pressed); });
    if (route == keys.end())
        return false;
    const bool typing = KeyRule(KindOf(focus), KeyKind::TypingEdit) == KeyGoes::ToTyping;
    if (event.type() == QEvent::ShortcutOverride) {
        // Accepted, the key goes on to the edit as a key press; ignored, to the window's shortcut.
        event.setAccepted(typing);
    } else if (typing) {
        route->second(*found->second.edit);
    }
    // Any other key press comes only when the shortcut is disabled (nothing to undo); then the edit must
    // not undo typing that was confirmed long ago either.
    return true;
}

} // namespace zq
