#include "ui/PlayfieldImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/EventGuard.h"
#include "view/Playfield.h"

namespace zq {

namespace {

// A pointer position in whole pixels of the picture; a grabbed pointer may lie outside it.
QPoint PixelAt(const QMouseEvent* event)
{
    const QPointF at = event->position();
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

} // namespace

TPlayfieldImage::TPlayfieldImage(const PlayfieldSurface& playfield, QWidget* parent)
    : QWidget(parent)
    , playfield_(playfield)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(PlayfieldWidth, PlayfieldHeight);
}

void TPlayfieldImage::paintEvent(QPaintEvent* event)
{
    RunGuarded([&] {
        if (!playfield_.IsDrawn())
            return;
        QPainter painter(this);
        painter.drawImage(event->rect(), playfield_.Picture(), event->rect());
    });
}

void TPlayfieldImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = PixelAt(event);
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TPlayfieldImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TPlayfieldImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = PixelAt(event);
    emit mouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void TPlayfieldImage::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(event->button());
}

} // namespace zq
