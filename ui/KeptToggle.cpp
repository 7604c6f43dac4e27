/*
 * Loads a checkable action's state from the settings, then connects the saving, so the loading
 * itself writes nothing back.
 */
#include "ui/KeptToggle.h"

#include <QAction>

#include "ui/EditorSettings.h"

namespace zq {

void KeepToggleState(QAction* toggle, const QString& key, bool byDefault)
{
    toggle->setChecked(EditorSettings().value(key, byDefault).toBool());
    QObject::connect(toggle, &QAction::toggled, toggle, [key](bool checked) { EditorSettings().setValue(key, checked); });
}

} // namespace zq
