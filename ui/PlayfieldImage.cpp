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
#include "view/ZoomSizes.h"

namespace zq {

namespace {

constexpr int WheelNotch = 120;   // the angle of one notch, in eighths of a degree

} // namespace

TPlayfieldImage::TPlayfieldImage(const PlayfieldSurface& playfield, QWidget* parent)
    : QWidget(parent)
    , playfield_(playfield)
{
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, moves would arrive only while a button is held, and pointerMoved with
    // them.
    setMouseTracking(true);
    setFixedSize(PlayfieldWidth, PlayfieldHeight);
}

const std::vector<int>& TPlayfieldImage::Zooms() const
{
    const qreal ratio = devicePixelRatioF();
    if (zoomSizes_.empty() || ratio != zoomRatio_) {
        zoomSizes_ = ZoomSizes(ratio);
        zoomRatio_ = ratio;
    }
    return zoomSizes_;
}

int TPlayfieldImage::MaximumScale() const
{
    return static_cast<int>(Zooms().size());
}

int TPlayfieldImage::DevicePixelsAt(int scale) const
{
    return Zooms().at(std::clamp(scale, MinimumScale, MaximumScale()) - 1);
}

// At a ratio that is not whole a block of whole device pixels is no whole number of logical pixels: the
// picture is drawn in device pixels, and the widget takes the logical pixels it touches.
TPlayfieldImage::Magnification TPlayfieldImage::MagnificationAt(int scale) const
{
    const qreal ratio = devicePixelRatioF();
    if (IsWholeRatio(ratio))
        return {std::clamp(scale, MinimumScale, MaximumScale()), 1.0};
    return {DevicePixelsAt(scale), 1.0 / ratio};
}

QSize TPlayfieldImage::SizeAt(int scale) const
{
    const Magnification at = MagnificationAt(scale);
    const auto touched = [&](int pixels) { return static_cast<int>(std::ceil(pixels * at.block * at.unit - 1e-6)); };
    return {touched(PlayfieldWidth), touched(PlayfieldHeight)};
}

void TPlayfieldImage::SetScale(int scale)
{
    scale_ = std::clamp(scale, MinimumScale, MaximumScale());
    setFixedSize(SizeAt(scale_));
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
    // Hidden, the widget has nothing on the screen to repaint (update would do nothing): the load at
    // start draws every tile before the window shows, and the screen's ratio is not asked for each.
    if (!isVisible())
        return;
    const Magnification at = MagnificationAt(scale_);
    const qreal size = at.block * at.unit;
    update(QRectF(area.x() * size, area.y() * size, area.width() * size, area.height() * size).toAlignedRect());
}

// A pointer position in whole pixels of the picture; a grabbed pointer may lie outside it.
QPoint TPlayfieldImage::PicturePixelAt(QPointF position) const
{
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const qreal ratio = devicePixelRatioF();
    const Magnification at = MagnificationAt(scale_);
    if (IsWholeRatio(ratio))
        return PicturePixelUnderPointer(position + origin, origin, at.block, ratio);
    // The widget's corner may lie inside a device pixel (an odd logical place at 1.5): the painter puts
    // the picture's first block on the device pixel nearest to it, and every block is whole from there.
    const auto pixel = [&](qreal inWidget, int place) {
        // A device pixel's position comes as a fraction of a logical pixel: 1000 / 1.5 * 1.5 is 999.99...
        const qreal device = std::floor((inWidget + place) * ratio + 1e-6);
        const qreal start = std::floor(place * ratio + 0.5);
        return static_cast<int>(std::floor((device - start) / at.block));
    };
    return {pixel(position.x(), origin.x()), pixel(position.y(), origin.y())};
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
        const Magnification at = MagnificationAt(scale_);
        const int block = at.block;
        // In device pixels the painter may put the picture up to half a device pixel from the widget's
        // corner: one device pixel more around the area covers that.
        const QRectF exposed = event->rect();
        const int margin = at.unit < 1 ? 1 : 0;
        const QRect area = QRectF(exposed.topLeft() / at.unit, exposed.size() / at.unit)
                               .toAlignedRect()
                               .adjusted(-margin, -margin, margin, margin);
        const QRect source = QRect(QPoint(area.left() / block, area.top() / block),
                                   QPoint(area.right() / block, area.bottom() / block)) &
                             playfield_.Picture().rect();
        const QRect target(source.x() * block, source.y() * block, source.width() * block, source.height() * block);
        QPainter painter(this);
        painter.scale(at.unit, at.unit);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(target, playfield_.Picture(), source);
        OverlayCanvas canvas(painter, block);
        for (const Overlay& shown : overlays_) {
            painter.save();
            shown.overlay->PaintOver(canvas);
            painter.restore();
        }
    });
}

void TPlayfieldImage::AddOverlay(const PlayfieldOverlay* overlay, int depth)
{
    // Finds the place after overlays of equal depth, so the one added later is drawn above them.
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
