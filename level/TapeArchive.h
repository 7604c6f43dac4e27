#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "level/ContainerEntry.h"

namespace zq {

// Takes content apart as a tape archive (.t64) when it begins with the signature "C64": a 64-byte
// header, a directory of 32-byte entries, then the files' bytes. An entry's length is taken from where
// the next file's bytes begin (or the archive ends), not from its end address, which tools are known to
// write wrong; its bytes are given with its load address in front, as a program file has it. fault
// tells why content is none or what is wrong with it (an entry past the end of the file).
struct TapeArchiveReading {
    bool isArchive = false;
    std::vector<ContainerEntry> entries;
    std::string fault;
};
TapeArchiveReading ReadTapeArchive(std::span<const std::uint8_t> content);

} // namespace zq
