// Fuzz target: a game file of any bytes, through the same decoding that a load uses. Besides not
// crashing, what the editor holds after a load must survive a save and a second load unchanged, and a
// save must write as many bytes as the file held.
#include <cstddef>
#include <cstdint>
#include <span>

#include "level/ProgramFile.h"
#include "platform/Failure.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zq::DecodedProgram decoded;
    try {
        decoded = zq::DecodeProgram(std::span(data, size));
    } catch (const zq::Failure&) {
        return 0;
    }
    const auto saved = zq::EncodeProgram(decoded.levels, decoded.unlimitedLives);
    if (saved.size() != size) __builtin_trap();

    const auto reloaded = zq::DecodeProgram(saved);
    auto expected = decoded.levels;
    expected.ProgramImage = reloaded.levels.ProgramImage;   // the save writes its conversions into it
    if (!(reloaded.levels == expected) || reloaded.unlimitedLives != decoded.unlimitedLives)
        __builtin_trap();
    return 0;
}
