// Fuzz target: a tile bitmap file of any bytes, through the decoding that loading a tile uses. Any bytes
// give a picture or a clean failure; a picture it accepts is never empty.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QImage>

#include "platform/Failure.h"
#include "view/Tiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QImage picture;
    try {
        picture = zq::DecodeBitmap(bytes);
    } catch (const zq::Failure&) {
        return 0;
    }
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) __builtin_trap();
    return 0;
}
