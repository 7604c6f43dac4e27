#include "level/GameFileReadBack.h"

#include "level/AttributeCodes.h"
#include "level/NameCodes.h"

namespace zq {
namespace {

// The fields go through their own codes as the game file's encoder and decoder put them (the bonus
// type is kept as it is); the level grids, the bulk of a whole round trip, play no part.
GameFileReadBack FindReadBack()
{
    GameFileReadBack readBack;
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        readBack.bonusType[value] = byte;
        readBack.objectType[value] = ObjectTypeFromFile(ObjectTypeToFile(byte));
        readBack.shotCount[value] = ShotCountFromFile(ShotCountToFile(byte));
    }
    // Each name table carries one character a level, so 256 characters take eight.
    for (int first = 0; first < 256; first += LevelCount) {
        LevelNameTable names;
        for (int level = 0; level < LevelCount; ++level)
            names[level] = std::string(NameLength, static_cast<char>(first + level));
        const LevelNameTable back = DecodeNames(EncodeNames(names));
        for (int level = 0; level < LevelCount; ++level)
            readBack.nameCharacter[static_cast<std::size_t>(first + level)] = static_cast<std::uint8_t>(back[level].at(0));
    }
    return readBack;
}

} // namespace

const GameFileReadBack& ReadBackThroughGameFile()
{
    // Built on the first call; later calls return a reference to the same table, which lives until
    // the program ends.
    static const GameFileReadBack readBack = FindReadBack();
    return readBack;
}

} // namespace zq
