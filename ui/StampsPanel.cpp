/*
 * Lists the stamps handed to it and turns clicks, keys and the context menu into signals; renaming
 * and deleting are left to whoever listens. ShowStamps rebuilds all the rows and stores each
 * stamp's name and broken state in the row's data, and every later step reads them back through
 * NameOf and IsBroken, not from the text shown. Rows made current by ShowStamps and ShowChosen
 * stay silent, so only the user's own actions send the panel's signals.
 */
#include "ui/StampsPanel.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>

#include "platform/EventGuard.h"
#include "view/LevelOverview.h"
#include "view/StampPicture.h"

namespace zq {

namespace {

// The room of a picture: a whole level's thumbnail.
constexpr QSize PictureRoom(ThumbnailWidth, ThumbnailHeight);

// Counted from Qt::UserRole, since the roles below it are Qt's own.
enum ItemData { NameRole = Qt::UserRole, BrokenRole };

} // namespace

// The tiles are kept by reference for every later ShowStamps, so they must outlive the panel.
StampsPanel::StampsPanel(const TileSet& tiles, QWidget* parent)
    : QListWidget(parent)
    , tiles_(tiles)
{
    setObjectName(QStringLiteral("stampsPanel"));
    setIconSize(PictureRoom);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAccessibleName(tr("Stamps"));
    // Enter gives an activation but no click, so both are connected. A double click may therefore
    // choose the same stamp more than once.
    connect(this, &QListWidget::itemClicked, this, Guarded([this](QListWidgetItem* item) { Choose(item); }));
    connect(this, &QListWidget::itemActivated, this, Guarded([this](QListWidgetItem* item) { Choose(item); }));
}

void StampsPanel::ShowStamps(const std::vector<Entry>& entries, const QString& chosen)
{
    // Blocks the list's own signals while rows go and the current one changes. Clearing deletes
    // the items, so no item pointer from before this call may be used after it.
    const QSignalBlocker quiet(this);
    clear();
    const qreal ratio = devicePixelRatioF();
    for (const Entry& entry : entries) {
        // Made with the list as its parent, the item is appended at once and owned by the list.
        auto* item = new QListWidgetItem(entry.name, this);
        item->setData(NameRole, entry.name);
        item->setData(BrokenRole, !entry.cells.has_value());
        if (entry.cells) {
            // The picture keeps the game's colours on the selected row too.
            const QPixmap picture = QPixmap::fromImage(DrawStampPicture(tiles_, *entry.cells, PictureRoom, ratio));
            QIcon icon(picture);
            icon.addPixmap(picture, QIcon::Selected);
            item->setIcon(icon);
            //: %1 is the stamp's name, %2 by %3 its width and height in cells
            item->setToolTip(tr("%1: %2 by %3 cells")
                                 .arg(entry.name, QString::number(entry.cells->columns),
                                      QString::number(entry.cells->rows)));
        } else {
            // Only the text shown gets the suffix: a row reading "door (broken)" still has the
            // name "door" in its data, which is what a rename or delete asks for.
            item->setText(tr("%1 (broken)").arg(entry.name));
            item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
            item->setToolTip(entry.failure);
        }
        if (entry.name == chosen)
            setCurrentItem(item);
    }
}

// A name that isn't listed leaves the current row as it was.
void StampsPanel::ShowChosen(const QString& name)
{
    for (int row = 0; row < count(); ++row)
        if (NameOf(item(row)) == name) {
            const QSignalBlocker quiet(this);
            setCurrentRow(row);
        }
}

QString StampsPanel::NameOf(const QListWidgetItem* item)
{
    return item != nullptr ? item->data(NameRole).toString() : QString();
}

// A missing item counts as not broken, so Choose tests for null by itself.
bool StampsPanel::IsBroken(const QListWidgetItem* item)
{
    return item != nullptr && item->data(BrokenRole).toBool();
}

// A broken stamp has no cells to put in, so it can't be chosen, though it can still be renamed or
// deleted.
void StampsPanel::Choose(const QListWidgetItem* item)
{
    if (item != nullptr && !IsBroken(item))
        emit stampChosen(NameOf(item));
}

// F2 and Delete are the list's own while it has the focus, before any command of the window takes them.
bool StampsPanel::event(QEvent* event)
{
    // Accepting the override makes Qt send the key to the list as an ordinary press instead of
    // triggering a shortcut. With a modifier, as in Shift+Delete, the key stays the window's.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_F2 || key->key() == Qt::Key_Delete)) {
            event->accept();
            return true;
        }
    }
    return QListWidget::event(event);
}

void StampsPanel::keyPressEvent(QKeyEvent* event)
{
    bool taken = false;
    // Set only once RequestFor has returned: a failure inside leaves it false, and the list then
    // handles the key in its usual way.
    RunGuarded([&] { taken = event->modifiers() == Qt::NoModifier && RequestFor(event->key()); });
    if (!taken)
        QListWidget::keyPressEvent(event);
}

bool StampsPanel::RequestFor(int key)
{
    if (key != Qt::Key_F2 && key != Qt::Key_Delete)
        return false;
    if (const QListWidgetItem* item = currentItem()) {
        if (key == Qt::Key_F2)
            emit renameRequested(NameOf(item));
        else
            emit deleteRequested(NameOf(item));
    }
    // Taken even when no row is current, so the base list never sees these two keys.
    return true;
}

void StampsPanel::contextMenuEvent(QContextMenuEvent* event)
{
    RunGuarded([&] {
        // A right click means the row under the pointer, and none in the empty space; the menu key
        // has no such point and means the current row.
        QListWidgetItem* const item =
            event->reason() == QContextMenuEvent::Mouse ? itemAt(event->pos()) : currentItem();
        if (item == nullptr)
            return;
        setCurrentItem(item);
        // Copied before the menu opens: exec runs an event loop, in which ShowStamps may delete
        // the item.
        const QString name = NameOf(item);
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("stampContextMenu"));
        QAction* const rename = menu.addAction(tr("&Rename..."));
        rename->setObjectName(QStringLiteral("RenameStamp1"));
        rename->setShortcut(QKeySequence(Qt::Key_F2));
        rename->setShortcutContext(Qt::WidgetShortcut);   // only shown: the list takes the key itself
        QAction* const remove = menu.addAction(tr("&Delete"));
        remove->setObjectName(QStringLiteral("DeleteStamp1"));
        remove->setShortcut(QKeySequence(Qt::Key_Delete));
        remove->setShortcutContext(Qt::WidgetShortcut);
        // From the keyboard the menu opens at the middle of the row, whose rectangle is in the
        // viewport's coordinates.
        const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                       : viewport()->mapToGlobal(visualItemRect(item).center());
        const QAction* const picked = menu.exec(at);
        if (picked == rename)
            emit renameRequested(name);
        else if (picked == remove)
            emit deleteRequested(name);
    });
}

} // namespace zq
