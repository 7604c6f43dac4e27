#include "platform/StrToInt.h"

#include <cstddef>

#include "platform/Failure.h"

namespace zq {

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads hexadecimal digits from pos to the end as an unsigned 32-bit value; false when a character is
// no hex digit, there is none, or the value needs more than 32 bits (leading zeros are allowed).
bool ReadHex(const std::string& text, std::size_t pos, std::uint32_t& value)
{
    if (pos == text.size()) return false;
    std::uint64_t accumulated = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = HexDigitValue(text[pos]);
        if (digit < 0) return false;
        accumulated = accumulated * 16 + static_cast<std::uint64_t>(digit);
        if (accumulated > 0xFFFFFFFFu) return false;
    }
    value = static_cast<std::uint32_t>(accumulated);
    return true;
}

// Reads decimal digits from pos to the end; false when a character is no digit, there is none, or the
// magnitude passes limit.
bool ReadDecimal(const std::string& text, std::size_t pos, std::uint64_t limit, std::uint64_t& magnitude)
{
    if (pos == text.size()) return false;
    std::uint64_t accumulated = 0;
    for (; pos < text.size(); ++pos) {
        if (!IsDecimalDigit(text[pos])) return false;
        accumulated = accumulated * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        if (accumulated > limit) return false;
    }
    magnitude = accumulated;
    return true;
}

bool TryStrToInt(const std::string& text, std::int32_t& result)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos == text.size()) return false;

    if (text[pos] == '$') {
        std::uint32_t bits = 0;
        if (!ReadHex(text, pos + 1, bits)) return false;
        result = static_cast<std::int32_t>(bits);   // two's complement: $FFFFFFFF is -1
        return true;
    }

    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    if (!ReadDecimal(text, pos, limit, magnitude)) return false;
    result = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                      : static_cast<std::int32_t>(magnitude);
    return true;
}

} // namespace

std::int32_t StrToInt(const std::string& text)
{
    std::int32_t result = 0;
    if (!TryStrToInt(text, result)) throw Failure("'" + text + "' is not a valid integer value");
    return result;
}

} // namespace zq
