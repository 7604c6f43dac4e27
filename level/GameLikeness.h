#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zq {

// Why the first 12,288 bytes of a loaded file do not look like the game, each reason as a note tells
// it ("the lives code's place holds 7B 5C 72"); none for a file that looks like the game. A load takes
// any file of that size, so a text or a packed program shows garbage levels, and a save writes the
// lives code into it.
std::vector<std::string> NotTheGameReasons(std::span<const std::uint8_t> programImage);

// The note for those reasons: "This does not look like the game: " and the reasons joined by "; ";
// empty for none.
std::string NotTheGameNote(const std::vector<std::string>& reasons);

} // namespace zq
