#include "level/NameCodes.h"

namespace zq {

char NameCharacterOfCode(std::uint8_t code)
{
    if (code >= 1 && code <= 27)   // A to Z, [
        return static_cast<char>(code + 64);
    if (code >= 28 && code <= 37)  // 0 to 9
        return static_cast<char>(code + 20);
    if (code >= 38 && code <= 57)  // f to y
        return static_cast<char>(code + 64);
    return ' ';
}

std::uint8_t NameCodeOfCharacter(char character)
{
    const auto value = static_cast<std::uint8_t>(character);
    if (value == ' ')
        return 0;
    if (value >= '0' && value <= '9')
        return static_cast<std::uint8_t>(value - 20);
    return static_cast<std::uint8_t>(value - 64);
}

LevelNameTable DecodeNames(std::span<const std::uint8_t> codes)
{
    LevelNameTable names;
    for (int k = 0; k < NameLength; ++k) {
        for (int level = 0; level < LevelCount; ++level)
            names[level] += NameCharacterOfCode(codes[k * LevelCount + level]);
    }
    return names;
}

std::array<std::uint8_t, NameCodeCount> EncodeNames(const LevelNameTable& names)
{
    std::array<std::uint8_t, NameCodeCount> codes{};
    for (int k = 0; k < NameLength; ++k) {
        for (int level = 0; level < LevelCount; ++level) {
            const std::string& name = names[level];
            // A missing character (only the empty names before the first load) is written as the
            // character of value 0 would be, 0xC0.
            const char character = static_cast<std::size_t>(k) < name.size() ? name[k] : '\0';
            codes[k * LevelCount + level] = NameCodeOfCharacter(character);
        }
    }
    return codes;
}

} // namespace zq
