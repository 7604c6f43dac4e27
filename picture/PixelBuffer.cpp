#include "picture/PixelBuffer.h"

#include <algorithm>
#include <cstring>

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
    // Four pixels at a time, each block read whole before it is written, so that the compiler copies
    // and compares a block in one step; then the pixels left over in the row one by one.
    constexpr int Block = 4;
    Pixel differs[Block] = {};
    for (int row = 0; row < area.height; ++row) {
        const Pixel* from = source.Row(area.y + row - y) + (area.x - x);
        Pixel* to = target.Row(area.y + row) + area.x;
        int column = 0;
        for (; column + Block <= area.width; column += Block) {
            Pixel pixels[Block];
            Pixel before[Block];
            std::memcpy(pixels, from + column, sizeof pixels);
            std::memcpy(before, to + column, sizeof before);
            for (int k = 0; k < Block; ++k) {
                pixels[k] |= OpaqueAlpha;
                differs[k] |= before[k] ^ pixels[k];
            }
            std::memcpy(to + column, pixels, sizeof pixels);
        }
        for (; column < area.width; ++column) {
            const Pixel pixel = from[column] | OpaqueAlpha;
            differs[0] |= to[column] ^ pixel;
            to[column] = pixel;
        }
    }
    return {area, (differs[0] | differs[1] | differs[2] | differs[3]) != 0};
}

void FillPixels(PixelSpan target, PixelArea area, Pixel colour)
{
    area = ClippedArea(area, target.width, target.height);
    for (int row = 0; row < area.height; ++row)
        std::fill_n(target.Row(area.y + row) + area.x, area.width, colour);
}

} // namespace zq
