#pragma once
#include <QPoint>
#include <QPointF>

namespace zq {

// The picture pixel under the pointer, where a picture drawn at origin (in a window's logical pixels,
// whole) shows every picture pixel as a block of scale by scale logical pixels and the screen has ratio
// device pixels a logical pixel. The pointer's place in the window must be exact (not rounded to a
// logical pixel): the device pixel it is in decides, and that device pixel belongs to the picture
// pixel that its middle lies in, which is the picture pixel drawn there at every ratio, whole or not.
QPoint PicturePixelUnderPointer(QPointF inWindow, QPoint origin, int scale, qreal ratio);

} // namespace zq
