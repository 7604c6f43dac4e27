#pragma once
#include <QSettings>

namespace zq {

// The user's choices that outlive a run, in the user's configuration folder
// ($XDG_CONFIG_HOME/zq-edit/Zq_Edit.conf): the window's placement, the zoom, the recent files and the
// file dialogs' folders.
class EditorSettings : public QSettings {
public:
    EditorSettings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zq-edit"), QStringLiteral("Zq_Edit"))
    {
    }
};

} // namespace zq
