#include "level/GameLikeness.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "level/LevelSet.h"
#include "level/ProgramFile.h"

namespace zq {
namespace {

// The highest name code that reads back as itself; a save turns every higher one to 0.
constexpr std::uint8_t HighestNameCode = 57;

std::string LivesReason(std::span<const std::uint8_t> image)
{
    const auto patch = image.subspan(LivesPatchOffset, 3);
    const bool decrement = patch[0] == 0xCE && patch[1] == 0x16 && patch[2] == 0x0D;
    const bool nops = patch[0] == 0xEA && patch[1] == 0xEA && patch[2] == 0xEA;
    if (decrement || nops)
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "the lives code's place holds %02X %02X %02X", patch[0], patch[1], patch[2]);
    return text;
}

std::string NamesReason(std::span<const std::uint8_t> image)
{
    int badNames = 0;
    for (int level = 0; level < LevelCount; ++level) {
        bool bad = false;
        for (int k = 0; k < NameLength; ++k)
            bad = bad || image[NameOffset + static_cast<std::size_t>(k * LevelCount + level)] > HighestNameCode;
        badNames += bad;
    }
    if (badNames * 2 <= LevelCount)
        return {};
    return std::to_string(badNames) + " of the 32 level names hold codes above 57, which a save turns to 0";
}

// Text: nearly every byte a printable ASCII character or a line break. Packed: the bytes spread over
// all 256 values nearly evenly (more than 7.5 bits of information a byte), as compressed or encrypted
// data does and machine code with its tables does not.
std::string ContentReason(std::span<const std::uint8_t> image)
{
    std::array<std::size_t, 256> counts{};
    std::size_t textual = 0;
    for (const std::uint8_t byte : image) {
        ++counts[byte];
        textual += (byte >= 0x20 && byte < 0x7F) || byte == '\n' || byte == '\r' || byte == '\t';
    }
    if (textual * 100 >= image.size() * 95)
        return "its bytes look like text";
    double bits = 0;
    for (const std::size_t count : counts)
        if (count) {
            const double share = static_cast<double>(count) / static_cast<double>(image.size());
            bits -= share * std::log2(share);
        }
    if (bits > 7.5)
        return "its bytes look packed";
    return {};
}

} // namespace

std::vector<std::string> NotTheGameReasons(std::span<const std::uint8_t> programImage)
{
    const auto image = programImage.first(ProgramImageSize);
    std::vector<std::string> reasons;
    for (std::string reason : {LivesReason(image), NamesReason(image), ContentReason(image)})
        if (!reason.empty())
            reasons.push_back(std::move(reason));
    return reasons;
}

std::string NotTheGameNote(const std::vector<std::string>& reasons)
{
    std::string note;
    for (const std::string& reason : reasons)
        note += (note.empty() ? "This does not look like the game: " : "; ") + reason;
    return note;
}

} // namespace zq
