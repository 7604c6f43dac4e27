#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "level/ContainerEntry.h"

namespace zq {

// A PC64 file: the 26-byte header ("C64File", a NUL, the C64 name in 16 bytes, a NUL, the record size
// of a relative file) and then the file itself, a program file for a .pNN.
inline constexpr std::size_t Pc64HeaderBytes = 26;

// Takes content apart as a PC64 file when it begins with that header; fault tells why it is none.
struct Pc64Reading {
    bool isPc64 = false;
    ContainerEntry entry;
    std::string fault;
};
Pc64Reading ReadPc64File(std::span<const std::uint8_t> content);

// A PC64 file of a program: its header with the name (at most 16 characters, as codes), then program.
std::vector<std::uint8_t> MakePc64File(const std::string& name, std::span<const std::uint8_t> program);

} // namespace zq
