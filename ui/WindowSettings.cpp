/*
 * Keeps a window's geometry under one fixed key and a file dialog's folder under a key built from
 * its object name, each call going through a settings object of its own.
 */
#include "ui/WindowSettings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

#include "ui/EditorSettings.h"

namespace zq {

namespace {

const QString PlacementKey = QStringLiteral("Window/Placement");

// A dialog named Open gets the key Dialogs/Open/Folder, so dialogs that share an object name share
// a folder.
QString FolderKey(const QFileDialog& dialog)
{
    return QStringLiteral("Dialogs/%1/Folder").arg(dialog.objectName());
}

} // namespace

void SaveWindowPlacement(const QWidget& window)
{
    EditorSettings().setValue(PlacementKey, window.saveGeometry());
}

bool RestoreWindowPlacement(QWidget& window)
{
    const QByteArray placement = EditorSettings().value(PlacementKey).toByteArray();
    return !placement.isEmpty() && window.restoreGeometry(placement);
}

QString KeptDialogFolder(const QFileDialog& dialog)
{
    return EditorSettings().value(FolderKey(dialog)).toString();
}

void KeepDialogFolder(const QFileDialog& dialog, const QString& confirmedPath)
{
    EditorSettings().setValue(FolderKey(dialog), QFileInfo(confirmedPath).absolutePath());
}

} // namespace zq
