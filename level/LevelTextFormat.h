#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "level/AttributeItems.h"
#include "level/BrickCode.h"

// The vocabulary of the level text form that show, export and import share: the keys, the item texts
// of the three attribute boxes and one character a brick kind.
namespace zq {

inline constexpr std::string_view LivesKey = "unlimited lives";
inline constexpr std::string_view LevelKeyword = "level";
inline constexpr std::string_view NameKey = "name";
inline constexpr std::string_view BonusKey = "bonus";
inline constexpr std::string_view ObjectKey = "object";
inline constexpr std::string_view ShotsKey = "shots";
inline constexpr char CommentMark = ';';
inline constexpr std::string_view LivesOn = "on";
inline constexpr std::string_view LivesOff = "off";

// One attribute: the key it is written under, its items and the value of its first item.
struct AttributeField {
    std::string_view key;
    const std::array<std::string_view, 4>& items;
    int firstItemValue;
    std::string_view description;   // for messages: "bonus type"
};

inline constexpr AttributeField BonusField{BonusKey, BonusItems, FirstItemValue(LevelAttribute::BonusType),
                                          "bonus type"};
inline constexpr AttributeField ObjectField{ObjectKey, ObjectItems, FirstItemValue(LevelAttribute::ObjectType),
                                           "object type"};
inline constexpr AttributeField ShotsField{ShotsKey, ShotItems, FirstItemValue(LevelAttribute::ShotCount),
                                          "shot count"};

// The item text of a value, or nothing when the value names no item.
inline std::optional<std::string_view> ItemText(const AttributeField& field, std::uint8_t value)
{
    const int index = value - field.firstItemValue;
    if (index < 0 || index >= static_cast<int>(field.items.size()))
        return std::nullopt;
    return field.items[static_cast<std::size_t>(index)];
}

// One character a brick kind, indexed by BrickCode.
inline constexpr std::array<char, 4> BrickCharacters = {'.', '#', 'o', 'A'};

inline std::optional<BrickCode> BrickForCharacter(char c)
{
    for (std::size_t code = 0; code < BrickCharacters.size(); ++code)
        if (BrickCharacters[code] == c)
            return static_cast<BrickCode>(code);
    return std::nullopt;
}

} // namespace zq
