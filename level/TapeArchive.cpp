/*
 * Reads a tape archive's directory in two passes. The first gathers the used slots with the
 * offsets of their bytes; the second derives where each file ends, which needs all the offsets
 * known. A fault in the directory or in a slot ends the reading with no entries given.
 */
#include "level/TapeArchive.h"

#include <algorithm>

#include "level/PetsciiText.h"

namespace zq {
namespace {

constexpr std::size_t HeaderBytes = 64;
constexpr std::size_t EntrySize = 32;

unsigned Word(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Low byte first; the caller makes sure that both bytes exist.
    return bytes[at] | static_cast<unsigned>(bytes[at + 1]) << 8;
}

} // namespace

TapeArchiveReading ReadTapeArchive(std::span<const std::uint8_t> content)
{
    TapeArchiveReading reading;
    if (content.size() < HeaderBytes || content[0] != 'C' || content[1] != '6' || content[2] != '4') {
        reading.fault = "its first bytes are no tape archive's signature (\"C64\")";
        return reading;
    }
    reading.isArchive = true;
    const std::size_t slots = Word(content, 0x22);
    if (HeaderBytes + slots * EntrySize > content.size()) {
        reading.fault = "its directory of " + std::to_string(slots) + " entries runs past the end of the file";
        return reading;
    }
    struct Found {
        ContainerEntry entry;
        std::size_t start;
    };
    std::vector<Found> found;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const auto raw = content.subspan(HeaderBytes + slot * EntrySize, EntrySize);
        if (raw[0] == 0)
            continue;   // a free slot
        auto name = raw.subspan(16, 16);
        while (!name.empty() && (name.back() == 0x20 || name.back() == 0xA0))
            name = name.first(name.size() - 1);
        Found file{{}, raw[8] | static_cast<std::size_t>(raw[9]) << 8 | static_cast<std::size_t>(raw[10]) << 16 |
                           static_cast<std::size_t>(raw[11]) << 24};
        file.entry.name = ShownPetsciiName(name);
        file.entry.type = raw[0] == 1 ? "PRG" : "FRZ";
        file.entry.leading = {raw[2], raw[3]};
        if (file.start >= content.size()) {
            reading.fault = "the entry " + file.entry.name + " lies past the end of the file";
            return reading;
        }
        found.push_back(std::move(file));
    }
    for (Found& file : found) {
        std::size_t end = content.size();
        // The nearest start beyond this one ends the file, whatever the directory's order; files
        // with the same start share their bytes. With starts 1024 and 3000 in 5000 bytes, the
        // first gets 1976 bytes and the second 2000.
        for (const Found& other : found)
            if (other.start > file.start)
                end = std::min(end, other.start);
        file.entry.places.push_back({file.start, end - file.start});
        file.entry.length = 2 + end - file.start;
        // Rounds up to blocks of 254 bytes: 1978 bytes, the load address counted, give (1978 +
        // 253) / 254 = 8.
        file.entry.blocks = static_cast<int>((file.entry.length + 253) / 254);
        reading.entries.push_back(std::move(file.entry));
    }
    return reading;
}

} // namespace zq
