/*
 * Tracks the editable cell under the pointer and paints its outline as an overlay on the playfield
 * image. The event filter notes the held buttons before the image handles a mouse event; the
 * image's signals then set or clear the cell. A change repaints both the old and the new cell, and
 * painting reads the cell through Shown(), which is empty while the outline is off.
 */
#include "ui/PointedCellOutline.h"

#include <QMouseEvent>

#include "platform/EventGuard.h"
#include "ui/OverlayMarks.h"
#include "ui/PlayfieldImage.h"
#include "view/PixelCells.h"

namespace zq {

PointedCellOutline::PointedCellOutline(TPlayfieldImage* playfield)
    : QObject(nullptr)
    , playfield_(playfield)
{
    playfield_->AddOverlay(this, MarkDepth);
    playfield_->installEventFilter(this);
    connect(playfield_, &TPlayfieldImage::pointerMoved, this,
            Guarded([this](Qt::KeyboardModifiers, int x, int y) { PointerAt(x, y); }));
    connect(playfield_, &TPlayfieldImage::pointerLeft, this, Guarded([this] { Set(std::nullopt); }));
    connect(playfield_, &TPlayfieldImage::mouseDown, this, Guarded([this] { Set(std::nullopt); }));
    connect(playfield_, &TPlayfieldImage::mouseUp, this,
            Guarded([this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { PointerAt(x, y); }));
}

PointedCellOutline::~PointedCellOutline()
{
    // The image holds a bare pointer to this overlay, so it has to be taken out while playfield_
    // still exists.
    playfield_->RemoveOverlay(this);
}

void PointedCellOutline::SetOn(bool on)
{
    // The cell is tracked while off too, so switching on outlines it without waiting for a mouse
    // move.
    on_ = on;
    ShowCell(pointed_);
}

std::optional<GridCell> PointedCellOutline::Shown() const
{
    return on_ ? pointed_ : std::nullopt;
}

// Only notes the buttons held: the playfield's own signals, which come after, tell where the pointer is.
bool PointedCellOutline::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: held_ = static_cast<QMouseEvent*>(event)->buttons(); break;
    default: break;
    }
    // False passes the event on to the image; true would swallow it, and the signals used here
    // would not follow.
    return false;
}

// A move or a release tells where the pointer is; the buttons still held after it decide.
void PointedCellOutline::PointerAt(int x, int y)
{
    const GridCell cell = CellAtPixel(x, y);
    // If one of two held buttons is released, the other is still in held_ and nothing is outlined
    // until it goes up too.
    Set(IsEditableCell(cell) && held_ == Qt::NoButton ? std::optional(cell) : std::nullopt);
}

void PointedCellOutline::Set(std::optional<GridCell> cell)
{
    if (cell == pointed_)
        return;
    ShowCell(pointed_);
    pointed_ = cell;
    ShowCell(pointed_);
}

void PointedCellOutline::ShowCell(const std::optional<GridCell>& cell) const
{
    if (cell)
        playfield_->ShowOverlayArea(PictureAreaOfCells(*cell, *cell));
}

void PointedCellOutline::PaintOver(OverlayCanvas& canvas) const
{
    if (const std::optional<GridCell> cell = Shown())
        DrawCellOutline(canvas, *cell, PointedOutlineColour);
}

} // namespace zq
