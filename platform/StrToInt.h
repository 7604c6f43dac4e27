#pragma once
#include <cstdint>
#include <string>

namespace zq {

// Converts a text to a 32-bit whole number: leading blanks, then an optional sign and decimal digits
// within the 32-bit range, or "$" and hexadecimal digits read as a two's-complement value; nothing may
// follow the digits. Anything else fails with "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);
// The same reading without the failure: false for a text StrToInt refuses, result left as it was.
bool TryStrToInt(const std::string& text, std::int32_t& result);

} // namespace zq
