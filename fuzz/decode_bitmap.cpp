// Fuzz target: a tile bitmap file of any bytes, through the decoding that loading a tile uses. Any bytes
// give a picture or a clean failure; a picture it accepts is never empty.
#include <cstddef>
#include <cstdint>
#include <span>

#include "picture/BitmapDecoding.h"
#include "platform/Failure.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zq::PixelBuffer picture;
    try {
        picture = zq::ReadBitmap(std::span(data, size));
    } catch (const zq::Failure&) {
        return 0;
    }
    if (picture.IsNull() || picture.Width() <= 0 || picture.Height() <= 0) __builtin_trap();
    return 0;
}
