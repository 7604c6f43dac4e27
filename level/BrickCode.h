#pragma once
#include <cstdint>

namespace zq {

// The value of one grid cell.
enum BrickCode : std::uint8_t {
    bcEmpty = 0,
    bcGrey = 1,      // drawn like the playfield's walls
    bcColoured = 2,  // its colour follows from its grid row alone
    bcAlfal = 3,
};

} // namespace zq
