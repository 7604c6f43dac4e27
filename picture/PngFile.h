#pragma once
#include <cstdint>
#include <vector>

#include "picture/PalettePicture.h"
#include "picture/PixelBuffer.h"
#include "platform/Failure.h"

namespace zq {

// The bytes of a PNG file of an opaque picture: a palette image, of as few bits a pixel as its colours
// need, when the picture has at most 256 colours, else 8-bit RGB. Throws Failure when it cannot be
// encoded, std::bad_alloc when there is not memory for it.
std::vector<std::uint8_t> EncodePng(PixelView picture);

// The same file of a palette picture's pixels, byte for byte what EncodePng writes of them as plain
// pixels; fastest when its palette is already in the order the file keeps (OrderOfFirstAppearance).
std::vector<std::uint8_t> EncodePng(const PalettePicture& picture);

} // namespace zq
