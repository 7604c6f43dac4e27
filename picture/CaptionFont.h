#pragma once
#include <string_view>

#include "picture/PalettePicture.h"
#include "picture/PixelBuffer.h"

namespace zq {

// A pixel font for the captions of the level sheet. The sheet is drawn also without a window system and
// so without its fonts; this one holds the characters of level numbers and of the names a game file can
// keep: the blank, A to Z, [, 0 to 9 and f to y, each 5 by 7 font pixels with one pixel between them.
inline constexpr int GlyphWidth = 5;
inline constexpr int GlyphHeight = 7;
inline constexpr int GlyphAdvance = GlyphWidth + 1;

// Draws text with its top-left corner at (x, y), every font pixel as a square of scale by scale image
// pixels. A character the font does not hold is drawn as a hollow box.
void DrawCaption(PixelSpan picture, int x, int y, std::string_view text, int scale, Pixel colour);
// The same into a palette picture, in the colour of a palette index.
void DrawCaption(IndexSpan picture, int x, int y, std::string_view text, int scale, PaletteIndex colour);

} // namespace zq
