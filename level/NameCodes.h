#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "level/LevelSet.h"

namespace zq {

// The game's character codes for level names. Blank, capitals, "[", digits and the small letters f to
// y survive a save and a load; every other character comes back changed.
char NameCharacterOfCode(std::uint8_t code);
std::uint8_t NameCodeOfCharacter(char character);

// The name area holds the codes grouped by character position: byte (k - 1) * 32 + (L - 1) is
// character k of the name of level L.
inline constexpr std::size_t NameCodeCount = NameLength * LevelCount;
using LevelNameTable = decltype(LevelSet::LevelNames);

// codes holds NameCodeCount bytes; every name comes out with exactly 5 characters.
LevelNameTable DecodeNames(std::span<const std::uint8_t> codes);
// Only the first 5 characters of a name are written.
std::array<std::uint8_t, NameCodeCount> EncodeNames(const LevelNameTable& names);

} // namespace zq
