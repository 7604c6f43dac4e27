/*
 * Keeps the recently used files in the settings and offers them in a menu. The settings hold the
 * only copy: Add and Clear write it, and FillMenu rebuilds the whole menu from it after a change
 * and whenever the menu is about to show. Choosing a file emits openRequested with its path.
 */
#include "ui/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "platform/EventGuard.h"
#include "ui/EditorSettings.h"

namespace zq {

namespace {

const QString RecentFilesKey = QStringLiteral("File/RecentFiles");

} // namespace

QStringList WithRecentFile(QStringList recent, const QString& path)
{
    // One spelling for each path, so that "a/../b" and "b" count as the same file in the exact
    // comparison below.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Adding B to A, B, C gives B, A, C: the file moves to the front and the length stays.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > RecentFiles::MaximumCount)
        recent.removeLast();
    return recent;
}

RecentFiles::RecentFiles(QMenu* menu, QObject* parent)
    : QObject(parent)
    , menu_(menu)
{
    connect(menu, &QMenu::aboutToShow, this, Guarded(this, &RecentFiles::FillMenu));
    FillMenu();
}

QStringList RecentFiles::Paths() const
{
    return EditorSettings().value(RecentFilesKey).toStringList();
}

void RecentFiles::Add(const QString& path)
{
    // Saving the file that heads the list already leaves the settings file as it is.
    EditorSettings settings;
    const QStringList recent = settings.value(RecentFilesKey).toStringList();
    const QStringList added = WithRecentFile(recent, path);
    if (added == recent)
        return;
    settings.setValue(RecentFilesKey, added);
    FillMenu();
}

void RecentFiles::Clear()
{
    EditorSettings().remove(RecentFilesKey);
    FillMenu();
}

void RecentFiles::FillMenu()
{
    // The items go later: FillMenu also runs from the triggered signal of one of them.
    for (QAction* old : menu_->actions()) {
        // actions() returns a copy of the list, so removing items during the loop is fine.
        menu_->removeAction(old);
        old->deleteLater();
    }
    const QStringList paths = Paths();
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        // Looked up again at each filling, so a file deleted or put back since is marked
        // correctly.
        const bool exists = QFileInfo(path).isFile();
        // The number is the access key; an "&" of the path itself is shown as it is.
        QString caption = QStringLiteral("&%1 %2").arg(i + 1).arg(QString(path).replace(u'&', QStringLiteral("&&")));
        if (!exists)
            caption += tr("  (missing)");
        QAction* item = menu_->addAction(caption);
        item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        item->setEnabled(exists);
        item->setData(path);
        // The path is captured by copy, as the list it comes from is gone when the item is
        // triggered.
        connect(item, &QAction::triggered, this, [this, path] { emit openRequested(path); });
    }
    if (paths.isEmpty()) {
        QAction* none = menu_->addAction(tr("(no recent files)"));
        none->setEnabled(false);
    }
    menu_->addSeparator();
    QAction* clear = menu_->addAction(tr("&Clear list"));
    clear->setObjectName(QStringLiteral("ClearRecentFiles"));
    clear->setEnabled(!paths.isEmpty());
    // Clear refills the menu and so replaces this very item while its signal is still running.
    connect(clear, &QAction::triggered, this, Guarded(this, &RecentFiles::Clear));
}

} // namespace zq
