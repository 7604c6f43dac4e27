#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zq {

// A stretch of bytes of a container's content.
struct ByteRun {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// One file held in a disk image, a PC64 file or a tape archive.
struct ContainerEntry {
    std::string name;             // as the C64 shows it (ShownPetsciiName)
    std::string type;             // "PRG", "SEQ", "USR", "REL" or "DEL"
    int blocks = 0;               // its size in blocks as the directory tells it
    std::vector<std::uint8_t> leading; // its first bytes where the container keeps them apart (the load
                                       // address of a tape archive's file)
    std::vector<ByteRun> places;  // where its other bytes lie, in order; empty when fault is set
    std::size_t length = 0;       // leading's size and the places' lengths
    std::string fault;            // why its bytes cannot be read ("the chain of ZELMO loops at ..."), or empty

    bool IsProgram() const { return type == "PRG"; }
};

// The bytes of an entry, gathered from its places.
std::vector<std::uint8_t> EntryBytes(std::span<const std::uint8_t> content, const ContainerEntry& entry);

// Writes bytes over the first bytes of an entry, along its places; the entry holds at least as many
// and keeps no leading bytes apart.
void PutEntryBytes(std::vector<std::uint8_t>& content, const ContainerEntry& entry,
                   std::span<const std::uint8_t> bytes);

// A count as messages about containers show it, with thousands separated: "12,288".
std::string CountText(std::size_t count);

} // namespace zq
