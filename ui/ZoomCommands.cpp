#include "ui/ZoomCommands.h"

#include <QAction>
#include <QMenu>

#include "platform/EventGuard.h"
#include "ui/ClientLayout.h"
#include "ui/PlayfieldImage.h"
#include "ui/PlayfieldZoom.h"

namespace zq {

namespace {

QAction* ZoomItem(QMenu* view, QAction* before, const char* name, const char* caption,
                  const QList<QKeySequence>& keys)
{
    auto* const item = new QAction(QString::fromLatin1(caption), view);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcuts(keys);
    view->insertAction(before, item);
    return item;
}

} // namespace

ZoomCommands::ZoomCommands(QMenu* view, QAction* before, TPlayfieldImage* playfield, QScrollArea* clientArea,
                           QScrollArea* playfieldArea, QObject* parent)
    : QObject(parent)
    , layout_(new ClientLayout(clientArea, playfieldArea, this))
    , zoom_(new PlayfieldZoom(playfield, this))
{
    // Ctrl+= as well: "+" needs Shift on most keyboards.
    QAction* const zoomIn =
        ZoomItem(view, before, "ZoomIn1", "Zoom &in", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* const zoomOut = ZoomItem(view, before, "ZoomOut1", "Zoom &out", {QKeySequence::ZoomOut});
    QAction* const actualSize =
        ZoomItem(view, before, "ActualSize1", "&Actual size", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    QAction* const zoomToFit =
        ZoomItem(view, before, "ZoomToFit1", "Zoom to &fit", {QKeySequence(Qt::CTRL | Qt::Key_9)});

    connect(zoomIn, &QAction::triggered, zoom_, Guarded(zoom_, &PlayfieldZoom::ZoomIn));
    connect(zoomOut, &QAction::triggered, zoom_, Guarded(zoom_, &PlayfieldZoom::ZoomOut));
    connect(actualSize, &QAction::triggered, zoom_, Guarded(zoom_, &PlayfieldZoom::ActualSize));
    connect(zoomToFit, &QAction::triggered, zoom_,
            Guarded([this] { zoom_->SetFactor(FittingZoomFactor(layout_->Room())); }));
    connect(playfield, &TPlayfieldImage::zoomWheel, zoom_, Guarded(zoom_, &PlayfieldZoom::ZoomBy));
    connect(zoom_, &PlayfieldZoom::factorChanged, this, [zoomIn, zoomOut](int factor) {
        zoomIn->setEnabled(factor < TPlayfieldImage::MaximumScale);
        zoomOut->setEnabled(factor > TPlayfieldImage::MinimumScale);
    });
    zoom_->RestoreFactor();
}

} // namespace zq
