/*
 * Adds the zoom items to a menu and ties them to the zoom of the playfield. Clicks on the items
 * and the playfield's zoomWheel signal go to zoom_, whose factorChanged signal comes back to
 * enable Zoom in and Zoom out and to check the size in use. Zoom to fit also asks layout_ for the
 * room. The constructor makes the items first, connects them next and restores the factor last.
 */
#include "ui/ZoomCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "platform/EventGuard.h"
#include "ui/ClientLayout.h"
#include "ui/PlayfieldImage.h"
#include "ui/PlayfieldZoom.h"
#include "view/ZoomSizes.h"

namespace zq {

namespace {

QAction* ZoomItem(QMenu* view, QAction* before, const char* name, const QString& caption,
                  const QList<QKeySequence>& keys)
{
    auto* const item = new QAction(caption, view);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcuts(keys);
    view->insertAction(before, item);
    return item;
}

// On a screen whose ratio is not whole the zoom steps are sizes in device pixels (ZoomSizes), named as
// such; at a whole ratio the factors say it all.
QList<QAction*> DevicePixelItems(QMenu* view, QAction* before, const TPlayfieldImage* playfield)
{
    QList<QAction*> items;
    // With an empty list the constructor connects no size items, and its factorChanged handler
    // leaves the checks alone.
    if (IsWholeRatio(playfield->devicePixelRatioF()))
        return items;
    view->insertSeparator(before);
    // An action group is exclusive by default, so checking one size unchecks the one before.
    auto* const group = new QActionGroup(view);
    for (int factor = TPlayfieldImage::MinimumScale; factor <= playfield->MaximumScale(); ++factor) {
        const int pixels = playfield->DevicePixelsAt(factor);
        auto* const item = new QAction(ZoomCommands::tr("%1 device pixels").arg(pixels), group);
        item->setObjectName(QStringLiteral("ZoomSize%1").arg(factor));
        item->setCheckable(true);
        view->insertAction(before, item);
        items.push_back(item);
    }
    return items;
}

} // namespace

ZoomCommands::ZoomCommands(QMenu* view, QAction* before, TPlayfieldImage* playfield, QScrollArea* clientArea,
                           QScrollArea* playfieldArea, QObject* parent)
    : QObject(parent)
    , layout_(new ClientLayout(clientArea, playfieldArea, this))
    , zoom_(new PlayfieldZoom(playfield, this))
{
    // Ctrl+= as well: "+" needs Shift on most keyboards.
    QAction* const zoomIn = ZoomItem(view, before, "ZoomIn1", tr("Zoom &in"),
                                     {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* const zoomOut = ZoomItem(view, before, "ZoomOut1", tr("Zoom &out"), {QKeySequence::ZoomOut});
    QAction* const actualSize =
        ZoomItem(view, before, "ActualSize1", tr("&Actual size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    QAction* const zoomToFit =
        ZoomItem(view, before, "ZoomToFit1", tr("Zoom to &fit"), {QKeySequence(Qt::CTRL | Qt::Key_9)});

    connect(zoomIn, &QAction::triggered, zoom_, Guarded(zoom_, &PlayfieldZoom::ZoomIn));
    connect(zoomOut, &QAction::triggered, zoom_, Guarded(zoom_, &PlayfieldZoom::ZoomOut));
    connect(actualSize, &QAction::triggered, zoom_, Guarded(zoom_, &PlayfieldZoom::ActualSize));
    // The room and the sizes are read at each click, not kept from the start; the sizes go in from
    // the smallest factor up.
    connect(zoomToFit, &QAction::triggered, zoom_, Guarded([this, playfield] {
                std::vector<QSize> sizes;
                for (int factor = TPlayfieldImage::MinimumScale; factor <= playfield->MaximumScale(); ++factor)
                    sizes.push_back(playfield->SizeAt(factor));
                zoom_->SetFactor(FittingZoomFactor(layout_->Room(), sizes));
            }));
    connect(playfield, &TPlayfieldImage::zoomWheel, zoom_, Guarded(zoom_, &PlayfieldZoom::ZoomBy));
    const QList<QAction*> sizes = DevicePixelItems(view, before, playfield);
    // The size items stand in order of factor, so factor 3 checks the item at index 2. This index,
    // like the one in the loop below, relies on MinimumScale being 1.
    connect(zoom_, &PlayfieldZoom::factorChanged, this, [zoomIn, zoomOut, playfield, sizes](int factor) {
        zoomIn->setEnabled(factor < playfield->MaximumScale());
        zoomOut->setEnabled(factor > TPlayfieldImage::MinimumScale);
        if (!sizes.isEmpty())
            sizes.value(factor - 1)->setChecked(true);
    });
    // triggered comes from the user's choice but not from setChecked, so the check set by the
    // handler above does not set the factor again.
    for (int factor = 1; factor <= sizes.size(); ++factor)
        connect(sizes[factor - 1], &QAction::triggered, zoom_, Guarded([this, factor] { zoom_->SetFactor(factor); }));
    // Comes after the connections, so that a factorChanged sent while restoring reaches the items.
    zoom_->RestoreFactor();
}

} // namespace zq
