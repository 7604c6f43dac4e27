#include "picture/PixelBuffer.h"

#include <algorithm>

namespace zq {

PixelArea ClippedArea(PixelArea area, int width, int height)
{
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, width);
    const int bottom = std::min(area.y + area.height, height);
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

PixelCopy CopyPixels(PixelSpan target, int x, int y, PixelView source)
{
    const PixelArea area = ClippedArea({x, y, source.width, source.height}, target.width, target.height);
    Pixel differs = 0;
    for (int row = 0; row < area.height; ++row) {
        const Pixel* from = source.Row(area.y + row - y) + (area.x - x);
        Pixel* to = target.Row(area.y + row) + area.x;
        for (int column = 0; column < area.width; ++column) {
            const Pixel pixel = from[column] | OpaqueAlpha;
            differs |= to[column] ^ pixel;
            to[column] = pixel;
        }
    }
    return {area, differs != 0};
}

void FillPixels(PixelSpan target, PixelArea area, Pixel colour)
{
    area = ClippedArea(area, target.width, target.height);
    for (int row = 0; row < area.height; ++row)
        std::fill_n(target.Row(area.y + row) + area.x, area.width, colour);
}

} // namespace zq
