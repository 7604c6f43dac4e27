#pragma once
#include <QString>

class QAction;

namespace zq {

// A checkable menu item whose state outlives the run: it is checked as the settings remember it under
// key (byDefault the first time) and every change is remembered.
void KeepToggleState(QAction* toggle, const QString& key, bool byDefault);

} // namespace zq
