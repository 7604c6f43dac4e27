#pragma once
#include <cstdint>
#include <string>

namespace zq {

// Exactly 8 characters "0" or "1", the highest bit first: 5 gives "00000101".
std::string ByteToBinText(std::uint8_t value);

// The byte whose bit 8 - i is set for each position i (1 to 8) holding "1"; any other character is a
// 0 bit. Looks at the first 8 characters only.
std::uint8_t BinTextToByte(const std::string& text);

// The text without its leading and trailing blanks (value 32 only; other white space stays).
std::string TrimBlanks(const std::string& text);

} // namespace zq
