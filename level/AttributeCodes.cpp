/*
 * Translates attribute values and the three lives bytes between the game file's numbering and the
 * editor's, one function for each direction.
 */
#include "level/AttributeCodes.h"

#include <algorithm>

namespace zq {

std::uint8_t ObjectTypeFromFile(std::uint8_t fileValue)
{
    // File values 2 and 3 both become 2, and ObjectTypeToFile turns that into 2, so a 3 does not
    // come back.
    switch (fileValue) {
    case 3: return 2;
    case 4: return 3;
    default: return fileValue;
    }
}

std::uint8_t ObjectTypeToFile(std::uint8_t objectType)
{
    return objectType == 3 ? 4 : objectType;
}

std::uint8_t ShotCountFromFile(std::uint8_t fileValue)
{
    return fileValue == 255 ? 1 : fileValue;
}

std::uint8_t ShotCountToFile(std::uint8_t shotCount)
{
    return shotCount == 1 ? 255 : shotCount;
}

bool UnlimitedLivesFromPatch(std::span<const std::uint8_t, 3> patch)
{
    return !std::ranges::equal(patch, TakeALifeInstruction);
}

LivesPatchBytes LivesPatchFor(bool unlimitedLives)
{
    return unlimitedLives ? NoOperationInstructions : TakeALifeInstruction;
}

} // namespace zq
