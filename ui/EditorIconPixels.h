#pragma once
#include <cstdint>
#include <vector>

namespace zq {

// One image of the window icon, square: size times size pixels in 32-bit ARGB (not premultiplied), row
// by row.
struct IconPixels {
    int size;
    const std::uint32_t* argb;
};

// The window icon's images, smallest first, made at build time from the shipped PNG files.
extern const std::vector<IconPixels> EditorIconImages;

} // namespace zq
