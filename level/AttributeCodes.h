#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace zq {

// The game numbers the object types 0 disk, 1 circle, 2 and 3 triangle, 4 none; the editor holds
// 0 to 3 for disk, circle, triangle, none. Other values pass unchanged both ways.
std::uint8_t ObjectTypeFromFile(std::uint8_t fileValue);
std::uint8_t ObjectTypeToFile(std::uint8_t objectType);

// The game writes one shot as 255 and also reads 1 as one shot. Other values pass unchanged.
std::uint8_t ShotCountFromFile(std::uint8_t fileValue);
std::uint8_t ShotCountToFile(std::uint8_t shotCount);

// The three bytes where the game takes a life: DEC $0D16 (CE 16 0D), or three NOPs for unlimited
// lives. Anything but DEC $0D16 counts as unlimited lives.
using LivesPatchBytes = std::array<std::uint8_t, 3>;
inline constexpr LivesPatchBytes TakeALifeInstruction{0xCE, 0x16, 0x0D};
inline constexpr LivesPatchBytes NoOperationInstructions{0xEA, 0xEA, 0xEA};

bool UnlimitedLivesFromPatch(std::span<const std::uint8_t, 3> patch);
LivesPatchBytes LivesPatchFor(bool unlimitedLives);

} // namespace zq
