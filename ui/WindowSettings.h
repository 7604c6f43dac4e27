#pragma once

class QFileDialog;
class QString;
class QWidget;

namespace zq {

// The main window's size, place and maximized state, kept from the end of one run to the start of
// the next. Restoring gives false when nothing was kept, on a first run.
void SaveWindowPlacement(const QWidget& window);
bool RestoreWindowPlacement(QWidget& window);

// A file dialog's folder, kept by the dialog's name: the folder of the file last confirmed in it.
QString KeptDialogFolder(const QFileDialog& dialog);
void KeepDialogFolder(const QFileDialog& dialog, const QString& confirmedPath);

} // namespace zq
