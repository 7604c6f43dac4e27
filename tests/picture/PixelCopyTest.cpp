#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "picture/PixelBuffer.h"

namespace zq {
namespace {

// A source of a width at a place, over a target whose pixels it may already hold: the copy is
// compared with a pixel-by-pixel one, for widths that fill the four-pixel blocks, leave pixels
// over, or are clipped at either side.
TEST(PixelCopyTest, CopiesOpaqueAndTellsWhetherAPixelChangedAtEveryWidthAndPlace)
{
    constexpr int TargetWidth = 13;
    constexpr int TargetHeight = 4;
    for (int width = 1; width <= 10; ++width) {
        for (int x = -3; x <= TargetWidth - 1; ++x) {
            for (int changedPixel = -1; changedPixel < width; ++changedPixel) {
                SCOPED_TRACE(testing::Message() << "width " << width << " at " << x << ", changed pixel "
                                                << changedPixel);
                // A source with a see-through pixel, which is copied opaque.
                PixelBuffer source(width, 2, 0xFF102030);
                for (int column = 0; column < width; ++column)
                    source.Span().Row(1)[column] = 0x00405060u + static_cast<Pixel>(column);
                PixelBuffer target(TargetWidth, TargetHeight, 0xFFFFFFFF);
                // The target already holds the source, but for one pixel (none at -1).
                PixelBuffer expected(TargetWidth, TargetHeight, 0xFFFFFFFF);
                for (int row = 0; row < 2; ++row)
                    for (int column = 0; column < width; ++column) {
                        const int at = x + column;
                        if (at < 0 || at >= TargetWidth)
                            continue;
                        const Pixel pixel = source.View().Row(row)[column] | OpaqueAlpha;
                        expected.Span().Row(row + 1)[at] = pixel;
                        target.Span().Row(row + 1)[at] = column == changedPixel ? 0xFF000000 : pixel;
                    }
                const bool changedPixelShows = changedPixel >= 0 && x + changedPixel >= 0
                                               && x + changedPixel < TargetWidth;
                const PixelCopy copy = CopyPixels(target.Span(), x, 1, source.View());
                EXPECT_EQ(copy.changed, changedPixelShows);
                EXPECT_EQ(target.Pixels(), expected.Pixels());
                const int left = std::max(x, 0);
                const int right = std::min(x + width, TargetWidth);
                EXPECT_EQ(copy.area.x, right > left ? left : 0);
                EXPECT_EQ(copy.area.width, std::max(right - left, 0));
            }
        }
    }
}

} // namespace
} // namespace zq
