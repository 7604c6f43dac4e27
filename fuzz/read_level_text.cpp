// Fuzz target: a level text of any bytes, through the reader that zq-levels import uses. Besides not
// crashing, a text it accepts must survive the way back and forth unchanged: the levels it gives,
// saved into a game file and loaded again, are the same levels; their export, imported again, gives
// them once more, and exports to the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "level/LevelTextReader.h"
#include "level/LevelTextWriter.h"
#include "level/ProgramFile.h"
#include "platform/Failure.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zq::LevelSet base;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zq::DecodedProgram imported;
    try {
        imported = zq::ReadLevelText(text, base);
    } catch (const zq::Failure&) {
        return 0;
    }

    // Through a game file: every value the reader accepted is one the game file keeps.
    const auto saved = zq::EncodeProgram(imported.levels, imported.unlimitedLives);
    const auto loaded = zq::DecodeProgram(saved);
    auto expected = imported.levels;
    expected.ProgramImage = loaded.levels.ProgramImage;   // the save writes the levels into it
    if (!(loaded.levels == expected) || loaded.unlimitedLives != imported.unlimitedLives)
        __builtin_trap();

    // Through the text form: the export of what was read reads back as the same levels.
    const std::string exported = zq::WriteExportText(loaded.levels, loaded.unlimitedLives);
    zq::DecodedProgram reimported;
    try {
        reimported = zq::ReadLevelText(exported, loaded.levels);
    } catch (const zq::Failure&) {
        __builtin_trap();
    }
    if (!(reimported.levels == loaded.levels) || reimported.unlimitedLives != loaded.unlimitedLives)
        __builtin_trap();
    if (zq::WriteExportText(reimported.levels, reimported.unlimitedLives) != exported)
        __builtin_trap();
    return 0;
}
