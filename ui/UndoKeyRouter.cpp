#include "ui/UndoKeyRouter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/EventGuard.h"

namespace zq {

UndoKeyRouter::UndoKeyRouter(QList<QKeySequence> undoKeys, QList<QKeySequence> redoKeys, QObject* parent)
    : QObject(parent)
    , undoKeys_(std::move(undoKeys))
    , redoKeys_(std::move(redoKeys))
{
}

void UndoKeyRouter::Watch(QWidget* focusWidget, QLineEdit* edit, std::function<bool()> holdsTyping)
{
    watched_[focusWidget] = {edit, std::move(holdsTyping)};
    focusWidget->installEventFilter(this);
}

bool UndoKeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    const bool undo = undoKeys_.contains(pressed);
    const auto found = watched_.find(watched);
    if ((!undo && !redoKeys_.contains(pressed)) || found == watched_.end())
        return false;

    RunGuarded([&] {
        const bool typing = found->second.holdsTyping();
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepted, the key goes on to the edit as a key press; ignored, to the window's shortcut.
            event->setAccepted(typing);
        } else if (typing) {
            if (undo)
                found->second.edit->undo();
            else
                found->second.edit->redo();
        }
        // Any other key press comes only when the shortcut is disabled (nothing to undo); then the edit
        // must not undo typing that was confirmed long ago either.
    });
    return true;
}

} // namespace zq
