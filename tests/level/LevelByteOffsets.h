#pragma once
#include <cstddef>
#include <set>

namespace zq::test {

// The offsets in a game file of the bytes that hold levels first to last, told from the file's layout:
// 64 grid bytes, the object, bonus and shot bytes, and five name bytes 32 apart.
inline std::set<std::size_t> LevelByteOffsets(int first, int last)
{
    std::set<std::size_t> offsets;
    for (auto index = static_cast<std::size_t>(first - 1); index < static_cast<std::size_t>(last); ++index) {
        for (std::size_t g = 0; g < 64; ++g)
            offsets.insert(2049 + index * 64 + g);
        for (const std::size_t table : {10241u, 10561u, 10593u})
            offsets.insert(table + index);
        for (std::size_t k = 0; k < 5; ++k)
            offsets.insert(10689 + k * 32 + index);
    }
    return offsets;
}

} // namespace zq::test
