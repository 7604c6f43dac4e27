#include "view/PointerPixel.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

// The picture drawn at (10, 20) in the window; the pointer's place in the window, exact.
TEST(PointerPixelTest, TheDevicePixelUnderThePointerDecidesAtEveryRatio)
{
    const QPoint origin(10, 20);
    const struct {
        const char* what;
        qreal x, y;
        int scale;
        qreal ratio;
        QPoint pixel;
    } cases[] = {
        {"ratio 1, the first pixel", 10, 20, 1, 1, {0, 0}},
        {"ratio 1, the right half of a pixel is still that pixel", 10.75, 20.9, 1, 1, {0, 0}},
        {"ratio 1, scale 2, the last screen pixel of the block", 11.99, 21.5, 2, 1, {0, 0}},
        {"ratio 1, scale 2, the next block", 12, 22, 2, 1, {1, 1}},
        {"ratio 2, the last device pixel of picture pixel 3", 13.5, 23.75, 1, 2, {3, 3}},
        {"ratio 2, the first device pixel of picture pixel 4", 14.0, 24.25, 1, 2, {4, 4}},
        {"ratio 2, scale 2, the last device pixel of the block", 11.5, 21.75, 2, 2, {0, 0}},
        // At 1.5 picture pixel 0 covers device pixels 15 to 16.5: device pixel 16, whose middle is on the
        // border, is drawn with pixel 1.
        {"ratio 1.5, device pixel 15", 15.2 / 1.5, 30.9 / 1.5, 1, 1.5, {0, 0}},
        {"ratio 1.5, device pixel 16", 16.2 / 1.5, 20, 1, 1.5, {1, 0}},
        // At 1.25 and scale 3 the first block covers device pixels 12.5 to 16.25.
        {"ratio 1.25, scale 3, device pixel 15", 15.9 / 1.25, 20, 3, 1.25, {0, 0}},
        {"ratio 1.25, scale 3, device pixel 16", 16.1 / 1.25, 20, 3, 1.25, {1, 0}},
        {"left of the picture: a grabbed pointer", 9.5, 19, 1, 2, {-1, -1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PicturePixelUnderPointer({c.x, c.y}, origin, c.scale, c.ratio), c.pixel) << c.what;
}

} // namespace
} // namespace zq
