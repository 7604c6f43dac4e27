#include "ui/CommandKeyRouter.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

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

bool IsTextField(const QWidget* focus)
{
    return qobject_cast<const QLineEdit*>(focus) != nullptr || qobject_cast<const QAbstractSpinBox*>(focus) != nullptr ||
           EditableBoxOf(focus) != nullptr;
}

bool TextFieldKeeps(const QWidget* focus, QKeyCombination key)
{
    if (key.key() == Qt::Key_Escape)
        return false;
    const Qt::KeyboardModifiers held = key.keyboardModifiers();
    // A one-line field has no use for Up and Down either (a box steps through its items with them).
    const bool oneLineField = qobject_cast<const QLineEdit*>(focus) != nullptr && EditableBoxOf(focus) == nullptr;
    if (oneLineField && held == Qt::NoModifier && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down))
        return false;
    if (!(held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return true;
    // Alt+Up and Alt+Down open and close a box's list.
    return EditableBoxOf(focus) != nullptr && held == Qt::AltModifier &&
           (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down);
}

} // namespace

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

void CommandKeyRouter::KeepKeysIn(QWidget* control)
{
    keepers_.emplace_back(control);
}

bool CommandKeyRouter::IsRouted(QKeyCombination key) const
{
    const QKeySequence pressed(key);
    return std::any_of(actions_.begin(), actions_.end(), [&](const QPointer<QAction>& action) {
        return action != nullptr && action->shortcuts().contains(pressed);
    });
}

bool CommandKeyRouter::FocusKeeps(const QWidget* focus, QKeyCombination key) const
{
    if (focus == nullptr)
        return false;
    if (key.key() == Qt::Key_Escape && gestureInProgress_ && gestureInProgress_())
        return false;
    const bool inKeeper = std::any_of(keepers_.begin(), keepers_.end(), [focus](const QPointer<QWidget>& keeper) {
        return keeper != nullptr && (keeper == focus || keeper->isAncestorOf(focus));
    });
    if (inKeeper)
        return true;
    return IsTextField(focus) && TextFieldKeeps(focus, key);
}

bool CommandKeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    bool kept = false;
    RunGuarded([&] {
        const auto* focus = static_cast<const QWidget*>(watched);
        const QKeyCombination key = ShortcutKey(*static_cast<const QKeyEvent*>(event));
        kept = BelongsTo(focus, window_) && IsRouted(key) && FocusKeeps(focus, key);
    });
    if (!kept)
        return false;
    // Accepted, the shortcut does not run and the key comes to the control as a key press.
    event->accept();
    return true;
}

} // namespace zq
