// The levels as PNG pictures, drawn and encoded as the companion draws and encodes them (the playfield
// picture of a level; the sheet of all 32), without anything the window draws over the playfield.
#include "ui/ExportCommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>
#include <new>
#include <vector>

#include "level/LevelDocument.h"
#include "picture/PngFile.h"
#include "platform/EventGuard.h"
#include "platform/Failure.h"
#include "ui/GameFileDialog.h"
#include "ui/NamedItems.h"
#include "ui/Questions.h"
#include "ui/StatusLine.h"
#include "view/LevelSheet.h"
#include "view/Playfield.h"

namespace zq {

ExportCommands::ExportCommands(QWidget* window, QMenu* file, QAction* before, const LevelDocument& document,
                               const TileSet& tiles, StatusLine& statusLine)
    : QObject(window)
    , window_(window)
    , document_(document)
    , tiles_(tiles)
    , statusLine_(statusLine)
{
    auto* const levelPicture = Named(new QAction(tr("Export level &picture..."), file), "ExportLevelPicture1");
    auto* const allLevels = Named(new QAction(tr("Export &all levels..."), file), "ExportAllLevels1");
    file->insertActions(before, {levelPicture, allLevels});
    file->insertSeparator(levelPicture);
    file->insertSeparator(before);
    connect(levelPicture, &QAction::triggered, this, Guarded(this, &ExportCommands::ExportLevelPicture));
    connect(allLevels, &QAction::triggered, this, Guarded(this, &ExportCommands::ExportAllLevels));
}

GameFileDialog* ExportCommands::PictureDialog(GameFileDialog*& dialog, const char* name, const QString& title)
{
    if (dialog == nullptr) {
        auto* made = new GameFileDialog(window_, QString::fromLatin1(name), QFileDialog::AcceptSave,
                                        tr("PNG pictures (*.png)"), QStringLiteral("png"));
        made->setWindowTitle(title);
        made->SetConfirmation([made](const QString& path) {
            return !QFileInfo::exists(path) || AskToReplaceFile(made, QFileInfo(path).fileName());
        });
        dialog = made;
    }
    return dialog;
}

void ExportCommands::ExportLevelPicture()
{
    const int level = document_.CurrentLevel();
    ExportPicture(PictureDialog(levelDialog_, "dlgExportLevel", tr("Export level picture")),
                  DrawLevelPicture(tiles_, document_.Levels(), level), tr("Level %1").arg(level));
}

void ExportCommands::ExportAllLevels()
{
    ExportPicture(PictureDialog(sheetDialog_, "dlgExportSheet", tr("Export all levels")),
                  DrawLevelSheet(tiles_, document_.Levels()), tr("All levels"));
}

void ExportCommands::ExportPicture(GameFileDialog* dialog, const QImage& picture, const QString& what)
{
    if (picture.isNull())
        throw Failure(tr("Not enough memory for the picture").toStdString());
    const QString path = dialog->Run();
    if (path.isEmpty())
        return;
    // Encoded as the companion encodes its pictures: a palette image where it has at most 256 colours.
    std::vector<std::uint8_t> png;
    try {
        QImage converted;
        png = EncodePng(TilePixels::ViewOf(picture, converted));
    } catch (const std::bad_alloc&) {
        throw Failure("Not enough memory for the picture");
    }
    // Written beside the file and put in its place at the end: a failed export leaves no half picture.
    QSaveFile file(path);
    const auto length = static_cast<qint64>(png.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(png.data()), length) != length
        || !file.commit())
        throw Failure(tr("Cannot write the picture %1: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString())
                          .toStdString());
    //: What was exported ("Level 5", "All levels") and the picture's file name.
    statusLine_.ShowNote(tr("%1 exported to %2").arg(what, QFileInfo(path).fileName()));
}

} // namespace zq
