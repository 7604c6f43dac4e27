#pragma once
#include <QObject>
#include <QString>

#include "view/Tiles.h"

class QAction;
class QImage;
class QMenu;
class QWidget;

namespace zq {

class GameFileDialog;
class LevelDocument;
class StatusLine;

// File, Export level picture... and File, Export all levels...: the current level, and the sheet of all
// 32, as PNG pictures, each asked for in a dialog of its own that lives as long as the window and
// remembers its folder. A done export is told in the status line; a failed one is raised.
class ExportCommands : public QObject {
    Q_OBJECT
public:
    // The two items go into the file menu before the item before, between separators; the dialogs are
    // owned by window.
    ExportCommands(QWidget* window, QMenu* file, QAction* before, const LevelDocument& document,
                   const TileSet& tiles, StatusLine& statusLine);

private:
    void ExportLevelPicture();
    void ExportAllLevels();
    // The dialog of a picture export, made on its first use (named name, with its title) and kept in dialog.
    GameFileDialog* PictureDialog(GameFileDialog*& dialog, const char* name, const QString& title);
    // Asks for a PNG file in dialog and writes picture into it; nothing when the user cancels.
    void ExportPicture(GameFileDialog* dialog, const QImage& picture, const QString& what);

    QWidget* window_;
    const LevelDocument& document_;
    const TileSet& tiles_;
    StatusLine& statusLine_;
    GameFileDialog* levelDialog_ = nullptr;
    GameFileDialog* sheetDialog_ = nullptr;
};

} // namespace zq
