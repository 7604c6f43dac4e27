#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "level/ContainerEntry.h"

namespace zq {

// The sizes of the disk images a drive's DOS writes: 256-byte sectors, with or without one error byte
// a sector after them.
inline constexpr std::size_t D64Bytes = 174848;       // 35 tracks, 683 sectors
inline constexpr std::size_t D64LongBytes = 196608;   // 40 tracks, 768 sectors
inline constexpr std::size_t D71Bytes = 349696;       // 70 tracks, 1,366 sectors
inline constexpr std::size_t D81Bytes = 819200;       // 80 tracks, 3,200 sectors
// The largest of them, with its error bytes: no file a load takes apart unpacks to more.
inline constexpr std::size_t MaxDiskImageBytes = D81Bytes + 3200;

// A disk image taken apart: its kind ("D64", "D71", "D81") and every entry of its directory, each
// with its chain of sectors followed (an entry whose chain is broken carries the fault).
struct DiskImage {
    std::string kind;
    std::vector<ContainerEntry> entries;
};

// Takes content apart as a disk image when it passes the whole check of one: a size from the table
// above, a valid block availability map, and a directory whose chain stays on the directory track
// (18; 40 for a D81) and ends. fault tells why it is none ("its size of 1,234 bytes is that of no disk
// image", "the directory loops at track 18 sector 1").
struct DiskImageReading {
    bool isImage = false;
    DiskImage image;
    std::string fault;
};
DiskImageReading ReadDiskImage(std::span<const std::uint8_t> content);

} // namespace zq
