#include "platform/StrToInt.h"

#include <charconv>
#include <cstddef>
#include <system_error>

#include "platform/Failure.h"

namespace zq {

namespace {

// Reads the whole of [first, last) as an unsigned number in base: false when it is empty, holds
// anything but digits of the base (no sign, no prefix) or does not fit.
template <typename Number>
bool ReadUnsigned(const char* first, const char* last, int base, Number& value)
{
    const auto [end, error] = std::from_chars(first, last, value, base);
    return error == std::errc{} && end == last;
}

} // namespace

bool TryStrToInt(const std::string& text, std::int32_t& result)
{
    const char* first = text.data();
    const char* const last = text.data() + text.size();
    while (first != last && *first == ' ') ++first;
    if (first == last) return false;

    if (*first == '$') {
        std::uint32_t bits = 0;
        if (!ReadUnsigned(first + 1, last, 16, bits)) return false;
        result = static_cast<std::int32_t>(bits);   // two's complement: $FFFFFFFF is -1
        return true;
    }

    const bool negative = *first == '-';
    if (*first == '+' || *first == '-') ++first;
    std::uint32_t magnitude = 0;
    if (!ReadUnsigned(first, last, 10, magnitude)) return false;
    if (magnitude > (negative ? 2147483648u : 2147483647u)) return false;
    result = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                      : static_cast<std::int32_t>(magnitude);
    return true;
}

std::int32_t StrToInt(const std::string& text)
{
    std::int32_t result = 0;
    if (!TryStrToInt(text, result)) throw Failure("'" + text + "' is not a valid integer value");
    return result;
}

} // namespace zq
