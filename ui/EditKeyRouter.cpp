#include "ui/EditKeyRouter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "platform/EventGuard.h"

namespace zq {

EditKeyRouter::EditKeyRouter(QList<QKeySequence> undoKeys, QList<QKeySequence> redoKeys, QObject* parent)
    : QObject(parent)
    , undoKeys_(std::move(undoKeys))
    , redoKeys_(std::move(redoKeys))
{
}

void EditKeyRouter::Watch(QWidget* focusWidget, QLineEdit* edit, std::function<bool()> holdsTyping)
{
    watched_[focusWidget] = {edit,
                             std::move(holdsTyping),
                             {{undoKeys_, [](QLineEdit& text) { text.undo(); }},
                              {redoKeys_, [](QLineEdit& text) { text.redo(); }}}};
    focusWidget->installEventFilter(this);
}

void EditKeyRouter::RouteClipboardKeys(QWidget* focusWidget, QList<QKeySequence> copyKeys, QList<QKeySequence> cutKeys,
                                       QList<QKeySequence> pasteKeys)
{
    auto& keys = watched_.at(focusWidget).keys;
    keys.emplace_back(std::move(copyKeys), [](QLineEdit& text) { text.copy(); });
    keys.emplace_back(std::move(cutKeys), [](QLineEdit& text) { text.cut(); });
    keys.emplace_back(std::move(pasteKeys), [](QLineEdit& text) { text.paste(); });
}

bool EditKeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto found = watched_.find(watched);
    if (found == watched_.end())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    const auto& keys = found->second.keys;
    const auto route = std::find_if(keys.begin(), keys.end(), [&](const auto& entry) { return entry.first.contains(pressed); });
    if (route == keys.end())
        return false;

    RunGuarded([&] {
        const bool typing = found->second.holdsTyping();
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepted, the key goes on to the edit as a key press; ignored, to the window's shortcut.
            event->setAccepted(typing);
        } else if (typing) {
            route->second(*found->second.edit);
        }
        // Any other key press comes only when the shortcut is disabled (nothing to undo); then the edit
        // must not undo typing that was confirmed long ago either.
    });
    return true;
}

} // namespace zq
