#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace zq {

// What the values of the three attribute tables mean, as the level panel lists them, in list order.
inline constexpr std::array<std::string_view, 4> BonusItems = {
    "Not a BONUS level", "How many bounces", "Clear up bricks", "Break thru wall"};
inline constexpr std::array<std::string_view, 4> ObjectItems = {"Disk", "Circle", "Triangle", "None"};
inline constexpr std::array<std::string_view, 4> ShotItems = {"1 X", "2 X", "3 X", "4 X"};

// The three attributes of a level, each stored in a table of its own.
enum class LevelAttribute { BonusType, ObjectType, ShotCount };

// The value of an attribute's first item: a bonus type and an object type are the index of their
// item; a shot count is the index plus one.
constexpr int FirstItemValue(LevelAttribute attribute)
{
    return attribute == LevelAttribute::ShotCount ? 1 : 0;
}

// The list index of an attribute's stored value (outside the list for a value that names no item),
// and the value an item stands for.
constexpr int ItemIndexOf(LevelAttribute attribute, std::uint8_t value)
{
    return value - FirstItemValue(attribute);
}

constexpr std::uint8_t ValueOfItem(LevelAttribute attribute, int index)
{
    return static_cast<std::uint8_t>(index + FirstItemValue(attribute));
}

} // namespace zq
