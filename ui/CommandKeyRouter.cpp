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
    // clang-format off
    //                                          ToolKey Escape PlainUpDown AltUpDown Plain Modified
    constexpr KeyGoes control[] =              {C,      C,     C,          C,        C,    C};
    constexpr KeyGoes oneLineField[] =         {K,      C,     C,          C,        K,    C};
    constexpr KeyGoes editableBox[] =          {K,      C,     K,          K,        K,    C};
    constexpr KeyGoes levelNumberAsShown[] =   {C,      C,     C,          C,        K,    C};
    // clang-format on
    const auto column = static_cast<std::size_t>(key);
    switch (focus) {
    case FocusKind::Control: return control[column];
    case FocusKind::OneLineField: return oneLineField[column];
    case FocusKind::EditableBox: return editableBox[column];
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

bool CommandKeyRouter::IsRouted(QKeyCombination key) const
{
    return HasKey(actions_, key);
}

FocusKind CommandKeyRouter::KindOf(const QWidget* focus) const
{
    if (EditableBoxOf(focus) != nullptr)
        return FocusKind::EditableBox;
    if (qobject_cast<const QLineEdit*>(focus) == nullptr)
        return FocusKind::Control;
    if (focus == levelNumberBox_ && levelNumberShown_ && levelNumberShown_())
        return FocusKind::LevelNumberAsShown;
    return FocusKind::OneLineField;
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

bool CommandKeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    std::optional<KeyGoes> goes;
    RunGuarded([&] {
        const auto* focus = static_cast<const QWidget*>(watched);
        const QKeyCombination key = ShortcutKey(*static_cast<const QKeyEvent*>(event));
        if (!BelongsTo(focus, window_) || !IsRouted(key))
            return;
        if (FocusKeeps(focus, key))
            goes = KeyGoes::ToControl;
        else if (KindOf(key) == KeyKind::ToolKey)
            goes = KeyGoes::ToCommand;
    });
    if (!goes)
        return false;   // the control itself answers, as it does for keys of no command
    // Accepted, the shortcut does not run and the key comes to the control as a key press; ignored here,
    // a tool key runs its command even where a line edit would take a letter for its text.
    event->setAccepted(*goes == KeyGoes::ToControl);
    return true;
}

} // namespace zq
