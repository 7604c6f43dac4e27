// Fuzz target: the integer conversion of the level-number entry, from any text. A text it accepts must
// give a number whose plain decimal form converts back to the same number.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Failure.h"
#include "platform/StrToInt.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::int32_t value = 0;
    try {
        value = zq::StrToInt(text);
    } catch (const zq::Failure&) {
        return 0;
    }
    if (zq::StrToInt(std::to_string(value)) != value) __builtin_trap();
    return 0;
}
