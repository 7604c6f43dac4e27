#pragma once
#include <array>
#include <cstdint>

namespace zq {

// What a value of the level set becomes once it has been saved into a game file and loaded again,
// for each of the 256 byte values. The game file cannot keep every value: most characters come back
// as a blank, an object type 4 as "None", a shot count 255 as one shot.
struct GameFileReadBack {
    std::array<std::uint8_t, 256> nameCharacter{};
    std::array<std::uint8_t, 256> bonusType{};
    std::array<std::uint8_t, 256> objectType{};
    std::array<std::uint8_t, 256> shotCount{};
};

// Found once by running every value through the game file's own encoder and decoder.
const GameFileReadBack& ReadBackThroughGameFile();

} // namespace zq
