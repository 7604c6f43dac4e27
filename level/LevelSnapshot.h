#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "level/BrickCode.h"
#include "level/LevelSet.h"

namespace zq {

// Everything of one level that a user can change: its cells, its name and its three attributes.
struct LevelSnapshot {
    int level = 1;   // 1 to 32
    std::array<BrickCode, CellsPerLevel> cells{};
    std::string name;
    std::uint8_t bonusType = 0;
    std::uint8_t objectType = 0;
    std::uint8_t shotCount = 0;

    // The level as levels holds it.
    static LevelSnapshot Take(const LevelSet& levels, int level);
    // Puts the snapshot back into levels.
    void Restore(LevelSet& levels) const;

    bool operator==(const LevelSnapshot&) const = default;
};

// The numbers of the levels whose cells, name or attributes differ between two level sets, in order.
std::vector<int> LevelsThatDiffer(const LevelSet& a, const LevelSet& b);

} // namespace zq
