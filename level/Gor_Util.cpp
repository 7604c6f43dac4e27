/*
 * Small text helpers: a byte to binary digits and back, and the trimming of blanks.
 */
#include "level/Gor_Util.h"

namespace zq {

std::string ByteToBinText(std::uint8_t value)
{
    std::string text;
    for (int bit = 0; bit < 8; ++bit) {
        // Bits are read from the lowest up, so each goes in front of the earlier ones.
        text.insert(text.begin(), (value & 1) ? '1' : '0');
        value >>= 1;
    }
    return text;
}

std::uint8_t BinTextToByte(const std::string& text)
{
    std::uint8_t value = 0;
    for (std::size_t i = 0; i < 8 && i < text.size(); ++i) {
        if (text[i] == '1')
            value |= static_cast<std::uint8_t>(0x80 >> i);
    }
    return value;
}

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // A non-blank exists here, so the second search always finds one.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace zq
