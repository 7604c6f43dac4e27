#pragma once
#include <QSettings>

namespace zq {

// The user's choices that outlive a run, in the user's configuration folder
// ($XDG_CONFIG_HOME/zq-edit/Zq_Edit.conf): the window's placement, the zoom, the recent files, the file
// dialogs' folders and whether the Levels panel is wanted.
//
// Earlier versions kept all but the last in Zq_Edit.ini beside it; what that file holds and this one
// lacks is taken over the first time the settings are opened, and the old file goes.
class EditorSettings : public QSettings {
public:
    EditorSettings();

private:
    void TakeOverEarlierFile();
};

} // namespace zq
