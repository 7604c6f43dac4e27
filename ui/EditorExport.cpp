// File, Export level picture... and File, Export all levels...: the levels as PNG pictures, drawn as
// the companion draws them (the playfield picture of a level; the sheet of all 32), without anything
// the window draws over the playfield.
#include "ui/Editor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>

#include "platform/EventGuard.h"
#include "platform/Failure.h"
#include "ui/GameFileDialog.h"
#include "ui/NamedItems.h"
#include "ui/Questions.h"
#include "ui/StatusLine.h"
#include "view/LevelSheet.h"

namespace zq {

void TForm1::CreateExportCommands()
{
    QAction* const before = RecentFiles1->menuAction();
    ExportLevelPicture1 = Named(new QAction(QStringLiteral("Export level &picture..."), File1), "ExportLevelPicture1");
    ExportAllLevels1 = Named(new QAction(QStringLiteral("Export &all levels..."), File1), "ExportAllLevels1");
    File1->insertActions(before, {ExportLevelPicture1, ExportAllLevels1});
    File1->insertSeparator(ExportLevelPicture1);
    File1->insertSeparator(before);
    connect(ExportLevelPicture1, &QAction::triggered, this, Guarded(this, &TForm1::ExportLevelPicture1Click));
    connect(ExportAllLevels1, &QAction::triggered, this, Guarded(this, &TForm1::ExportAllLevels1Click));
}

GameFileDialog* TForm1::PictureDialog(QFileDialog*& dialog, const char* name, const QString& title)
{
    if (dialog == nullptr) {
        auto* made = new GameFileDialog(this, QString::fromLatin1(name), QFileDialog::AcceptSave,
                                        QStringLiteral("PNG pictures (*.png)"), QStringLiteral("png"));
        made->setWindowTitle(title);
        made->SetConfirmation([made](const QString& path) {
            return !QFileInfo::exists(path) || AskToReplaceFile(made, QFileInfo(path).fileName());
        });
        dialog = made;
    }
    return static_cast<GameFileDialog*>(dialog);
}

void TForm1::ExportLevelPicture1Click()
{
    const int level = Document().CurrentLevel();
    ExportPicture(PictureDialog(dlgExportLevel, "dlgExportLevel", QStringLiteral("Export level picture")), DrawLevelPicture(tiles_, Document().Levels(), level),
                  QStringLiteral("Level %1").arg(level));
}

void TForm1::ExportAllLevels1Click()
{
    ExportPicture(PictureDialog(dlgExportSheet, "dlgExportSheet", QStringLiteral("Export all levels")), DrawLevelSheet(tiles_, Document().Levels()),
                  QStringLiteral("All levels"));
}

void TForm1::ExportPicture(GameFileDialog* dialog, const QImage& picture, const QString& what)
{
    if (picture.isNull())
        throw Failure("Not enough memory for the picture");
    const QString path = dialog->Run();
    if (path.isEmpty())
        return;
    // Written beside the file and put in its place at the end: a failed export leaves no half picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        throw Failure("Cannot write the picture " + QDir::toNativeSeparators(path).toStdString() + ": " +
                      file.errorString().toStdString());
    statusLine->ShowNote(QStringLiteral("%1 exported to %2").arg(what, QFileInfo(path).fileName()));
}

} // namespace zq
