/*
 * Gathers or overwrites an entry's bytes, which may lie scattered over the content, and formats
 * counts. Both byte routines walk the entry's places in order and rely on each run lying inside
 * the content.
 */
#include "level/ContainerEntry.h"

#include <algorithm>

namespace zq {

std::vector<std::uint8_t> EntryBytes(std::span<const std::uint8_t> content, const ContainerEntry& entry)
{
    std::vector<std::uint8_t> bytes = entry.leading;
    bytes.reserve(entry.length);
    for (const ByteRun& run : entry.places)
        bytes.insert(bytes.end(), content.begin() + run.offset, content.begin() + run.offset + run.length);
    return bytes;
}

void PutEntryBytes(std::vector<std::uint8_t>& content, const ContainerEntry& entry,
                   std::span<const std::uint8_t> bytes)
{
    for (const ByteRun& run : entry.places) {
        // When the input runs out early, the rest of the entry keeps its old bytes.
        if (bytes.empty())
            return;
        const std::size_t count = std::min(run.length, bytes.size());
        std::copy_n(bytes.begin(), count, content.begin() + run.offset);
        bytes = bytes.subspan(count);
    }
}

std::string CountText(std::size_t count)
{
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in 12288 that is i = 2,
        // giving 12,288.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

} // namespace zq
