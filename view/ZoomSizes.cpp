#include "view/ZoomSizes.h"

#include <algorithm>
#include <cmath>

namespace zq {

namespace {

constexpr int ZoomSteps = 4;

} // namespace

bool IsWholeRatio(qreal ratio)
{
    return std::abs(ratio - std::round(ratio)) < 1e-6;
}

std::vector<int> ZoomSizes(qreal ratio)
{
    std::vector<int> sizes;
    for (int k = 1; k <= ZoomSteps; ++k) {
        // nearbyint rounds ties to even in the default rounding mode.
        const int size = std::max(1, static_cast<int>(std::nearbyint(k * ratio)));
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
            sizes.push_back(size);
    }
    return sizes;
}

} // namespace zq
