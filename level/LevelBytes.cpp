/*
 * Encodes the whole set once, then copies out of that scratch result only the byte ranges of the
 * chosen levels. The same offsets serve reading and writing, so fileBytes must be laid out like
 * the encoded program.
 */
#include "level/LevelBytes.h"

#include <algorithm>

#include "level/ProgramFile.h"

namespace zq {
namespace {

constexpr std::size_t GridBytesPerLevel = GridBytes / LevelCount;

} // namespace

void PutLevelBytes(std::vector<std::uint8_t>& fileBytes, const LevelSet& levels, int first, int last)
{
    const std::vector<std::uint8_t> encoded = EncodeProgram(levels, false);
    const auto take = [&](std::size_t offset, std::size_t length) {
        std::copy_n(encoded.begin() + static_cast<std::ptrdiff_t>(offset), length,
                    fileBytes.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    for (int level = first; level <= last; ++level) {
        // Level 3 has index 2, so its second name character (character 1) lies at NameOffset + 1 *
        // 32 + 2.
        const auto index = static_cast<std::size_t>(level - 1);
        take(GridOffset + index * GridBytesPerLevel, GridBytesPerLevel);
        take(BonusTypeOffset + index, 1);
        take(ObjectTypeOffset + index, 1);
        take(ShotCountOffset + index, 1);
        // The names are grouped by character position: character k of every name, then k + 1.
        for (std::size_t character = 0; character < NameLength; ++character)
            take(NameOffset + character * LevelCount + index, 1);
    }
}

} // namespace zq
