#include "ui/GameFileDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>
#include <array>

#include "platform/EventGuard.h"
#include "ui/WindowSettings.h"

namespace zq {

GameFileDialog::GameFileDialog(QWidget* owner, const QString& name, AcceptMode mode, const QString& filter,
                               const QString& defaultSuffix)
    : QFileDialog(owner)
{
    setObjectName(name);
    setOption(QFileDialog::DontUseNativeDialog);
    // Qt matches name filters in any letter case, so ZELMO.PRG is listed. Beside the game's program
    // files, the files that hold it: disk images, PC64 files, tape archives, gzipped.
    if (filter == QLatin1String("Commodore files (*.prg)"))
        setNameFilters({filter, tr("Disk images, PC64 files, tape archives "
                                   "(*.d64 *.d71 *.d81 *.p[0-9][0-9] *.t64 *.gz)")});
    else
        setNameFilter(filter);
    // Any file: the open dialog hands a typed name of a missing file on to the load, which reports it.
    setFileMode(QFileDialog::AnyFile);
    setAcceptMode(mode);
    // The editor asks its own question before a save replaces a file (the confirmation), and only
    // when that file is not the one the levels belong to.
    setOption(QFileDialog::DontConfirmOverwrite);
    setDefaultSuffix(defaultSuffix);
}

QString GameFileDialog::Run()
{
    // The folder kept from the dialog's last use (also in an earlier run) while it exists, else the
    // working directory as it is now; a dialog keeps the folder it was last given otherwise. The
    // offered name is the last one confirmed, not whatever was typed before a cancel; a confirmed
    // path whose folder has gone (or never was: a name typed after a file) would open an empty list.
    const QString keptFolder = KeptDialogFolder(*this);
    setDirectory(!keptFolder.isEmpty() && QFileInfo(keptFolder).isDir() ? keptFolder : QDir::currentPath());
    auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!lastConfirmed_.isEmpty() && QFileInfo(lastConfirmed_).absoluteDir().exists())
        selectFile(lastConfirmed_);
    else if (nameEdit != nullptr)
        nameEdit->clear();
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
        return {};
    lastConfirmed_ = selectedFiles().constFirst();
    KeepDialogFolder(*this, lastConfirmed_);
    return lastConfirmed_;
}

void GameFileDialog::done(int result)
{
    // Enter in the name field while its completion list shows closes the dialog but not the list, a
    // window of its own that would stay over the editor and swallow the next click.
    if (auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        if (QCompleter* completer = nameEdit->completer())
            completer->popup()->hide();
    }
    if (result == QDialog::Accepted && confirmation_ && !selectedFiles().isEmpty()) {
        // Runs inside the dialog's key or click handler: a failure is reported, and the dialog stays.
        bool confirmed = false;
        RunGuarded([&] { confirmed = confirmation_(selectedFiles().constFirst()); });
        if (!confirmed)
            return;
    }
    QFileDialog::done(result);
}

void GameFileDialog::showEvent(QShowEvent* event)
{
    // Sized once, when its layout first gives the list its place; later the user's size stays.
    if (!sized_) {
        sized_ = true;
        FitColumns();
    }
    QFileDialog::showEvent(event);
}

void GameFileDialog::FitColumns()
{
    auto* list = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (list == nullptr)
        return;
    QHeaderView* header = list->header();
    const QFontMetrics metrics = list->fontMetrics();
    const QFontMetrics headerMetrics = header->fontMetrics();
    // The widest texts of each column as the list shows a folder of game files: a long name, the
    // largest size below a mebibyte, the types of a folder and a game file, a date with two-digit parts.
    const QString date = QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)),
                                                     QLocale::ShortFormat);
    const QFileIconProvider types;
    const std::array<QStringList, 4> samples{
        QStringList{QString(24, u'W')},
        QStringList{QLocale::system().formattedDataSize(1023 * 1024 + 1000)},
        QStringList{types.type(QFileInfo(QDir::rootPath())), types.type(QFileInfo(QStringLiteral("GAME.PRG")))},
        QStringList{date},
    };
    // Room for the item's margins and icon, and for the header's sort arrow.
    const int padding = 4 * metrics.averageCharWidth() + list->iconSize().width();
    int columnsWidth = 0;
    for (int column = 0; column < static_cast<int>(samples.size()); ++column) {
        int width = headerMetrics.horizontalAdvance(list->model()->headerData(column, Qt::Horizontal).toString());
        for (const QString& text : samples[column])
            width = std::max(width, metrics.horizontalAdvance(text));
        width += padding;
        header->resizeSection(column, width);
        columnsWidth += width;
    }
    const int needed = columnsWidth + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth();
    const int missing = needed - list->width();
    resize(width() + std::max(0, missing), height());
}

} // namespace zq
