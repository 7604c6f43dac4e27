/*
 * Works out where the playfield and the level panel go, and keeps them there. PlaceClient and
 * FittingZoomFactor only compute, from sizes passed in; ClientLayout measures the widgets, applies
 * the places and starts again on each resize it watches. The panel's original positions, recorded
 * once in the constructor, are the base of every later move.
 */
#include "ui/ClientLayout.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "platform/EventGuard.h"
#include "ui/PlayfieldImage.h"
#include "view/Playfield.h"

namespace zq {

ClientPlaces PlaceClient(QSize playfield, QSize room, int scrollBarExtent, QSize actual)
{
    const bool magnified = playfield.width() > PlayfieldWidth || playfield.height() > PlayfieldHeight;
    if (!magnified || room.width() < actual.width() || room.height() < actual.height())
        return {playfield, playfield.width(),
                {playfield.width() + PanelColumnWidth, std::max(actual.height(), playfield.height())}};
    // A scroll bar in one direction takes room from the other, which may then need its own.
    const QSize free(room.width() - PanelColumnWidth, room.height());
    // With a playfield of 896 by 768, a room of 1060 by 700 and bars of 16, 902 by 700 is free:
    // the width fits at first, the height does not, and the bar for it leaves 886, so both bars
    // show.
    bool across = playfield.width() > free.width();
    const bool down = playfield.height() > free.height() - (across ? scrollBarExtent : 0);
    across = across || playfield.width() > free.width() - (down ? scrollBarExtent : 0);
    const QSize area(std::min(free.width(), playfield.width() + (down ? scrollBarExtent : 0)),
                     std::min(free.height(), playfield.height() + (across ? scrollBarExtent : 0)));
    return {area, area.width(), {area.width() + PanelColumnWidth, std::max(actual.height(), area.height())}};
}

int FittingZoomFactor(QSize room, const std::vector<QSize>& playfieldSizes)
{
    int factor = static_cast<int>(playfieldSizes.size());
    // Step n is at index n - 1.
    while (factor > TPlayfieldImage::MinimumScale &&
           (playfieldSizes[factor - 1].width() + PanelColumnWidth > room.width() ||
            playfieldSizes[factor - 1].height() > room.height()))
        --factor;
    return factor;
}

ClientLayout::ClientLayout(QScrollArea* clientArea, QScrollArea* playfieldArea, QObject* parent)
    : QObject(parent)
    , clientArea_(clientArea)
    , playfieldArea_(playfieldArea)
{
    // Must run before the first Arrange, which moves these controls.
    for (QWidget* control : clientArea->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != playfieldArea) {
            panel_.push_back({control, control->pos()});
            // QRect::bottom() is the last row inside, hence the 1.
            actual_.setHeight(std::max(actual_.height(), control->geometry().bottom() + 1));
        }
    }
    clientArea->installEventFilter(this);
    playfieldArea->widget()->installEventFilter(this);
    Arrange();
}

QSize ClientLayout::Room() const
{
    // Counted as if no scroll bars showed, so the result does not change when they come and go.
    return clientArea_->maximumViewportSize();
}

void ClientLayout::Arrange()
{
    const int scrollBarExtent = playfieldArea_->verticalScrollBar()->sizeHint().width();
    const ClientPlaces places = PlaceClient(playfieldArea_->widget()->size(), Room(), scrollBarExtent, actual_);
    playfieldArea_->setGeometry(QRect(QPoint(0, 0), places.playfieldArea));
    // Measured from the recorded places, so repeated calls do not add up; zero at actual size.
    const QPoint shift(places.panelLeft - PlayfieldWidth, 0);
    for (const PanelControl& control : panel_)
        control.control->move(control.place + shift);
    clientArea_->widget()->setFixedSize(places.layout);
}

// The window's size changes the client area's, a zoom the playfield's.
bool ClientLayout::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        RunGuarded([this] { Arrange(); });
    // The widget still gets its event.
    return false;
}

} // namespace zq
