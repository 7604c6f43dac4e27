#pragma once
#include <array>
#include <string_view>

namespace zq {

// What the values of the three attribute tables mean, as the level panel lists them, in list order.
// A bonus type and an object type are the index of their item; a shot count is the index plus one.
inline constexpr std::array<std::string_view, 4> BonusItems = {
    "Not a BONUS level", "How many bounces", "Clear up bricks", "Break thru wall"};
inline constexpr std::array<std::string_view, 4> ObjectItems = {"Disk", "Circle", "Triangle", "None"};
inline constexpr std::array<std::string_view, 4> ShotItems = {"1 X", "2 X", "3 X", "4 X"};

} // namespace zq
