#pragma once
#include <cstddef>
#include <set>
#include <vector>

namespace zq::test {

// The offsets in a game file of the bytes that hold one level (1 to 32), told from the file's layout,
// in the same order for every level: 64 grid bytes, the object, bonus and shot bytes, and five name
// bytes 32 apart.
inline std::vector<std::size_t> OffsetsOfLevel(int level)
{
    const auto index = static_cast<std::size_t>(level - 1);
    std::vector<std::size_t> offsets;
    for (std::size_t g = 0; g < 64; ++g)
        offsets.push_back(2049 + index * 64 + g);
    for (const std::size_t table : {10241u, 10561u, 10593u})
        offsets.push_back(table + index);
    for (std::size_t k = 0; k < 5; ++k)
        offsets.push_back(10689 + k * 32 + index);
    return offsets;
}

// The offsets of the bytes that hold levels first to last.
inline std::set<std::size_t> LevelByteOffsets(int first, int last)
{
    std::set<std::size_t> offsets;
    for (int level = first; level <= last; ++level)
        for (const std::size_t offset : OffsetsOfLevel(level))
            offsets.insert(offset);
    return offsets;
}

} // namespace zq::test
