/*
 * Builds a table of what each byte value turns into after a save and a load, by encoding level
 * sets filled with test values and decoding them again. The result therefore follows the encoder
 * and decoder without repeating their rules.
 */
#include "level/GameFileReadBack.h"

#include "level/ProgramFile.h"

namespace zq {
namespace {

GameFileReadBack FindReadBack()
{
    GameFileReadBack readBack;
    // Each round trip carries one value a level, so 256 values take eight.
    for (int first = 0; first < 256; first += LevelCount) {
        LevelSet levels;
        for (int level = 0; level < LevelCount; ++level) {
            // With 32 levels, the second round trip starts at 32, and its level index 3 carries
            // value 35.
            const auto value = static_cast<std::uint8_t>(first + level);
            levels.LevelNames[level] = std::string(NameLength, static_cast<char>(value));
            levels.BonusTypes[level] = value;
            levels.ObjectTypes[level] = value;
            levels.ShotCounts[level] = value;
        }
        const auto bytes = EncodeProgram(levels, false);
        const LevelSet back = DecodeProgram(bytes).levels;
        for (int level = 0; level < LevelCount; ++level) {
            const auto value = static_cast<std::size_t>(first + level);
            readBack.nameCharacter[value] = static_cast<std::uint8_t>(back.LevelNames[level].at(0));
            readBack.bonusType[value] = back.BonusTypes[level];
            readBack.objectType[value] = back.ObjectTypes[level];
            readBack.shotCount[value] = back.ShotCounts[level];
        }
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
