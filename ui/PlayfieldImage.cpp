#include "ui/PlayfieldImage.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/EventGuard.h"
#include "ui/PlayfieldOverlay.h"
#include "view/Playfield.h"
#include "view/PointerPixel.h"

namespace zq {

namespace {

constexpr int WheelNotch = 120;   // the angle of one notch, in eighths of a degree

} // namespace

TPlayfieldImage::TPlayfieldImage(const PlayfieldSurface& playfield, QWidget* parent)
    : QWidget(parent)
    , playfield_(playfield)
{
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setFixedSize(PlayfieldWidth, PlayfieldHeight);
}

void TPlayfieldImage::SetScale(int scale)
{
    scale_ = std::clamp(scale, MinimumScale, MaximumScale);
    setFixedSize(PlayfieldWidth * scale_, PlayfieldHeight * scale_);
    update();
    ReportStillPointer();
}

// The picture grew or shrank under a pointer that stayed where it was (a wheel turn, a key, a menu
// command): it points at another pixel now, or past the picture.
void TPlayfieldImage::ReportStillPointer()
{
    if (!pointerAt_)
        return;
    const QPointF position = mapFromGlobal(*pointerAt_);
    if (!QRectF(rect()).contains(position)) {
        pointerAt_.reset();
        emit pointerLeft();
        return;
    }
    const QPoint at = PicturePixelAt(position);
    emit pointerMoved(QGuiApplication::keyboardModifiers(), at.x(), at.y());
}

void TPlayfieldImage::ShowPictureArea(const QRect& area)
{
    update(area.x() * scale_, area.y() * scale_, area.width() * scale_, area.height() * scale_);
}

// A pointer position in whole pixels of the picture; a grabbed pointer may lie outside it.
QPoint TPlayfieldImage::PicturePixelAt(QPointF position) const
{
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    return PicturePixelUnderPointer(position + origin, origin, scale_, devicePixelRatioF());
}

// Qt hands the widget the pointer's position rounded to a whole logical pixel, which at a scale of the
// screen or with a pointer finer than a pixel is a device pixel or more off; the window's is exact. An
// event sent to the widget itself (not through its window) has no other position than the widget's.
QPoint TPlayfieldImage::PicturePixelUnder(const QMouseEvent& event) const
{
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const QPointF exact = event.scenePosition() - origin;
    const QPointF rounding = exact - event.position();
    const bool throughWindow = std::abs(rounding.x()) <= 0.5 && std::abs(rounding.y()) <= 0.5;
    return PicturePixelAt(throughWindow ? exact : event.position());
}

void TPlayfieldImage::paintEvent(QPaintEvent* event)
{
    RunGuarded([&] {
        if (!playfield_.IsDrawn())
            return;
        // The picture pixels that the area touches, each drawn as a block: no smoothing at any scale.
        const QRect area = event->rect();
        const QRect source = QRect(QPoint(area.left() / scale_, area.top() / scale_),
                                   QPoint(area.right() / scale_, area.bottom() / scale_)) &
                             playfield_.Picture().rect();
        const QRect target(source.x() * scale_, source.y() * scale_, source.width() * scale_,
                           source.height() * scale_);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(target, playfield_.Picture(), source);
        OverlayCanvas canvas(painter, scale_);
        for (const Overlay& shown : overlays_) {
            painter.save();
            shown.overlay->PaintOver(canvas);
            painter.restore();
        }
    });
}

void TPlayfieldImage::AddOverlay(const PlayfieldOverlay* overlay, int depth)
{
    const auto above = std::upper_bound(overlays_.begin(), overlays_.end(), depth,
                                        [](int wanted, const Overlay& shown) { return wanted < shown.depth; });
    overlays_.insert(above, {overlay, depth});
    update();
}

void TPlayfieldImage::RemoveOverlay(const PlayfieldOverlay* overlay)
{
    std::erase_if(overlays_, [overlay](const Overlay& shown) { return shown.overlay == overlay; });
    update();
}

void TPlayfieldImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = PicturePixelUnder(*event);
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TPlayfieldImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TPlayfieldImage::mouseMoveEvent(QMouseEvent* event)
{
    pointerAt_ = event->globalPosition();
    const QPoint at = PicturePixelUnder(*event);
    emit pointerMoved(event->modifiers(), at.x(), at.y());
    if (event->buttons() != Qt::NoButton)
        emit mouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void TPlayfieldImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = PicturePixelUnder(*event);
    emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TPlayfieldImage::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    pointerAt_.reset();
    emit pointerLeft();
}

// Scrolled (by the wheel, a scroll bar or a key) under a pointer that stayed where it was.
void TPlayfieldImage::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    RunGuarded([this] { ReportStillPointer(); });
}

void TPlayfieldImage::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        pointerAt_ = event->globalPosition();
        event->ignore();   // the scroll area scrolls
        return;
    }
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / WheelNotch;
    wheelAngle_ -= notches * WheelNotch;
    if (notches == 0)
        return;
    pointerAt_ = event->globalPosition();
    emit zoomWheel(notches);
}

} // namespace zq
