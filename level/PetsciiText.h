#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace zq {

// A file name of a Commodore directory as the C64 shows it in its first character set, in UTF-8:
// the codes 0x20 to 0x5B and 0x5D are the ASCII characters of the same value (so 0x41 to 0x5A are the
// capital letters), 0x5C is "£", 0x5E "↑", 0x5F "←"; every other code (graphics and control codes) is
// shown as "?". The padding (0xA0) after the name is not part of it.
std::string ShownPetsciiName(std::span<const std::uint8_t> codes);

// Whether a name given on the command line names an entry shown as shownName: the same text, the
// letters A to Z matched in either case.
bool NamesEntry(const std::string& given, const std::string& shownName);

} // namespace zq
