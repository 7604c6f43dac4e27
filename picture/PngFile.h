#pragma once
#include <cstdint>
#include <vector>

#include "picture/PixelBuffer.h"
#include "platform/Failure.h"

namespace zq {

// The bytes of a PNG file of an opaque picture: a palette image, of as few bits a pixel as its colours
// need, when the picture has at most 256 colours, else 8-bit RGB. Throws Failure when it cannot be
// encoded, std::bad_alloc when there is not memory for it.
std::vector<std::uint8_t> EncodePng(PixelView picture);

} // namespace zq
