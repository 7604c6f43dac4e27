#include "view/ZoomSizes.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(ZoomSizesTest, TheWholeNumbersNearestOneToFourTimesTheRatioEachOnce)
{
    const struct {
        qreal ratio;
        std::vector<int> sizes;
    } cases[] = {
        {1, {1, 2, 3, 4}},
        {2, {2, 4, 6, 8}},
        {3, {3, 6, 9, 12}},
        // 1.5 and 4.5 go to the even neighbour, 2 and 4.
        {1.5, {2, 3, 4, 6}},
        // 2.5 goes to 2.
        {1.25, {1, 2, 4, 5}},
        // 3.5 goes to 4, 5.25 to 5.
        {1.75, {2, 4, 5, 7}},
        // Below 1 sizes meet: 0.75, 1.5, 2.25 and 3 give 1, 2, 2 and 3.
        {0.75, {1, 2, 3}},
        // None below 1: 0.5 and 1 are both 1.
        {0.5, {1, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomSizes(c.ratio), c.sizes) << "ratio " << c.ratio;
}

TEST(ZoomSizesTest, WholeRatios)
{
    EXPECT_TRUE(IsWholeRatio(1));
    EXPECT_TRUE(IsWholeRatio(2));
    EXPECT_TRUE(IsWholeRatio(3.0000000001));
    EXPECT_FALSE(IsWholeRatio(1.5));
    EXPECT_FALSE(IsWholeRatio(1.25));
}

} // namespace
} // namespace zq
