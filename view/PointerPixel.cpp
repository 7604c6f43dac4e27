/*
 * Turns a pointer position into a picture pixel, working out each axis alone.
 */
#include "view/PointerPixel.h"

#include <cmath>

namespace zq {

namespace {

int PixelUnder(qreal inWindow, int origin, int scale, qreal ratio)
{
    const qreal device = std::floor(inWindow * ratio);
    const qreal middle = (device + 0.5) / ratio;
    // Rounding down, not the cast's cut towards zero, gives -1 rather than 0 just before origin.
    return static_cast<int>(std::floor((middle - origin) / scale));
}

} // namespace

QPoint PicturePixelUnderPointer(QPointF inWindow, QPoint origin, int scale, qreal ratio)
{
    return {PixelUnder(inWindow.x(), origin.x(), scale, ratio), PixelUnder(inWindow.y(), origin.y(), scale, ratio)};
}

} // namespace zq
