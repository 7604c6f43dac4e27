/*
 * Recognises a PC64 file and describes its single entry, or builds one around a program. Reading
 * only notes where the program bytes lie; building copies them behind a new header.
 */
#include "level/Pc64File.h"

#include <algorithm>
#include <string_view>

#include "level/PetsciiText.h"

namespace zq {
namespace {

// The explicit length keeps the NUL in the signature; the literal alone would end before it.
constexpr std::string_view Signature{"C64File\0", 8};
constexpr std::size_t NameBytes = 16;

} // namespace

Pc64Reading ReadPc64File(std::span<const std::uint8_t> content)
{
    Pc64Reading reading;
    if (content.size() < Pc64HeaderBytes || !std::equal(Signature.begin(), Signature.end(), content.begin())) {
        reading.fault = "its first bytes are no PC64 header (\"C64File\")";
        return reading;
    }
    auto name = content.subspan(Signature.size(), NameBytes);
    const auto end = std::find(name.begin(), name.end(), 0);
    ContainerEntry& entry = reading.entry;
    entry.name = ShownPetsciiName(name.first(static_cast<std::size_t>(end - name.begin())));
    entry.type = content[25] == 0 ? "PRG" : "REL";
    entry.length = content.size() - Pc64HeaderBytes;
    entry.places.push_back({Pc64HeaderBytes, entry.length});
    // Rounds up to blocks of 254 bytes: 254 bytes give 1, 255 give 2 and none give 0.
    entry.blocks = static_cast<int>((entry.length + 253) / 254);
    reading.isPc64 = true;
    return reading;
}

std::vector<std::uint8_t> MakePc64File(const std::string& name, std::span<const std::uint8_t> program)
{
    // The vector starts zeroed, which pads a short name and leaves byte 25 at 0, read back as PRG.
    std::vector<std::uint8_t> bytes(Pc64HeaderBytes + program.size());
    std::copy(Signature.begin(), Signature.end(), bytes.begin());
    std::copy_n(name.begin(), std::min(name.size(), NameBytes), bytes.begin() + Signature.size());
    std::copy(program.begin(), program.end(), bytes.begin() + Pc64HeaderBytes);
    return bytes;
}

} // namespace zq
