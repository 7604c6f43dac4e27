#pragma once
#include <QtGlobal>
#include <vector>

namespace zq {

// Whether a screen's ratio of device pixels to logical pixels is a whole number.
bool IsWholeRatio(qreal ratio);

// The playfield's zoom sizes on a screen of a ratio, in device pixels a picture pixel, smallest first:
// for k from 1 to 4 the whole number nearest k times the ratio (ties to even), each size once and none
// below 1. At a whole ratio they are the ratio times 1 to 4; at another every picture pixel still shows
// as a block of whole device pixels, all of one size.
std::vector<int> ZoomSizes(qreal ratio);

} // namespace zq
