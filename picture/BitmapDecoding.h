#pragma once
#include <cstdint>
#include <span>

#include "picture/BitmapCheck.h"
#include "picture/PixelBuffer.h"

namespace zq {

// Reads a Windows bitmap from memory into an opaque picture, as the editor has always read its tiles:
// every layout a bitmap may have (1, 4, 8, 16, 24 and 32 bits a pixel, palettes, run lengths, bit
// fields, bottom-up and top-down). Fails with "Bitmap image is not valid" for bytes that are no bitmap,
// "Stream read error" for a bitmap that ends too early, "Tile too large (W by H pixels, at most ...)"
// for a picture wider than largestWidth or taller than largestHeight (before its pixels take memory)
// and "Not enough memory for the picture" when it cannot be made.
PixelBuffer ReadBitmap(std::span<const std::uint8_t> bytes, int largestWidth = MaxBitmapSide,
                       int largestHeight = MaxBitmapSide);

} // namespace zq
