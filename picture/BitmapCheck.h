#pragma once
#include <cstdint>
#include <span>

namespace zq {

// The largest width and height a bitmap may have: far beyond any tile, small enough that a damaged
// header cannot make the decoder claim a huge picture.
inline constexpr int MaxBitmapSide = 4096;

// The outcome of checking a Windows bitmap's headers and the length of its pixel data.
enum class BitmapCheck { Complete, NotABitmap, CutShort };

// Checks what a decoder would otherwise trust: the file and info headers, the dimensions, and that the
// pixel data is all there (for run-length data, that its commands end inside the bytes).
BitmapCheck CheckBitmapBytes(std::span<const std::uint8_t> bytes);

} // namespace zq
