/*
 * Recognises a D64, D71 or D81 image by its size and lists its directory as entries with the byte
 * runs of their files. The size picks a Geometry, which turns a track and sector into an offset,
 * and Disk reads sectors through it. ReadDiskImage checks the availability map first, then walks
 * the directory chain, following the files' chains as it meets them, and looks for shared sectors
 * last. A fault in the map or the directory refuses the image, while a fault in one file's chain
 * stays with its entry.
 */
#include "level/DiskImage.h"

#include <optional>

#include "level/PetsciiText.h"

namespace zq {
namespace {

constexpr std::size_t SectorBytes = 256;
constexpr std::size_t EntryBytesInDirectory = 32;
// The first two bytes of a sector link to the next one of its chain, which leaves 254 for data.
constexpr std::size_t DataBytesPerSector = SectorBytes - 2;

struct Geometry {
    const char* kind;
    int tracks;
    int directoryTrack;
    std::size_t sectorCount;

    // The 1541's zones: 21 sectors on tracks 1 to 17, 19 on 18 to 24, 18 on 25 to 30, 17 beyond; the
    // second side of a D71 repeats them; a D81 has 40 sectors on every track.
    int SectorsOf(int track) const
    {
        if (directoryTrack == 40)
            return 40;
        // Only a D71 wraps: its track 36 counts as track 1 of the second side and has 21 sectors,
        // while track 36 of a 40-track D64 stays in the last zone with 17.
        const int onSide = track > 35 && tracks == 70 ? track - 35 : track;
        return onSide <= 17 ? 21 : onSide <= 24 ? 19 : onSide <= 30 ? 18 : 17;
    }
    // Adds up the sectors of the tracks before this one, as their sizes differ: track 18 sector 1
    // is 17 * 21 + 1 = 358 sectors in, at byte 91,648. The place must have passed OnDisk, since
    // nothing here keeps the offset inside the content.
    std::size_t SectorOffset(int track, int sector) const
    {
        std::size_t index = 0;
        for (int t = 1; t < track; ++t)
            index += static_cast<std::size_t>(SectorsOf(t));
        return (index + static_cast<std::size_t>(sector)) * SectorBytes;
    }
    bool OnDisk(int track, int sector) const
    {
        return track >= 1 && track <= tracks && sector >= 0 && sector < SectorsOf(track);
    }
};

constexpr Geometry D64{"D64", 35, 18, 683};
constexpr Geometry D64Long{"D64", 40, 18, 768};
constexpr Geometry D71{"D71", 70, 18, 1366};
constexpr Geometry D81{"D81", 80, 40, 3200};

// Accepts the plain size or the one with an error byte a sector: 683 * 256 = 174,848 or 683 * 257
// = 175,531 for a 35-track D64. The error bytes follow the sectors, so offsets are the same in
// both.
std::optional<Geometry> GeometryOfSize(std::size_t size)
{
    for (const Geometry& geometry : {D64, D64Long, D71, D81})
        if (size == geometry.sectorCount * SectorBytes || size == geometry.sectorCount * (SectorBytes + 1))
            return geometry;
    return std::nullopt;
}

std::string Place(int track, int sector)
{
    return "track " + std::to_string(track) + " sector " + std::to_string(sector);
}

// Where a chain's link leads off the disk: the track alone when it is no track of the disk.
std::string OffDisk(const Geometry& geometry, int track, int sector)
{
    if (track < 1 || track > geometry.tracks)
        return "track " + std::to_string(track);
    return Place(track, sector);
}

class Disk {
public:
    Disk(std::span<const std::uint8_t> content, const Geometry& geometry) : content_(content), geometry_(geometry) {}

    std::span<const std::uint8_t> Sector(int track, int sector) const
    {
        return content_.subspan(geometry_.SectorOffset(track, sector), SectorBytes);
    }
    const Geometry& Shape() const { return geometry_; }

    // A fault of the block availability map, or none.
    std::optional<std::string> BamFault() const
    {
        if (geometry_.directoryTrack == 40)
            return D81BamFault();
        const auto bam = Sector(18, 0);
        if (bam[0] != 18 || !geometry_.OnDisk(18, bam[1]))
            return "its block availability map (track 18 sector 0) does not lead to a directory on track 18";
        for (int track = 1; track <= 35; ++track)
            if (bam[4 * track] > geometry_.SectorsOf(track))
                return BadCount(track);
        // The second side's counts take one byte a track at the end of the same sector: track 36
        // at 0xDD, track 70 at 0xDD + 34 = 0xFF, the last byte.
        if (geometry_.tracks == 70)
            for (int track = 36; track <= 70; ++track)
                if (bam[0xDD + track - 36] > geometry_.SectorsOf(track))
                    return BadCount(track);
        return std::nullopt;
    }

    // The sectors of the header and the block availability map, as sector numbers from the first.
    std::vector<std::size_t> HeaderSectors() const
    {
        if (geometry_.directoryTrack == 40)
            return {Index(40, 0), Index(40, 1), Index(40, 2)};
        // Track 53 is track 18 of the second side (53 - 35); listing its sector 0 lets a file
        // chain that runs into it be found.
        if (geometry_.tracks == 70)
            return {Index(18, 0), Index(53, 0)};
        return {Index(18, 0)};
    }

    // The first sector of the directory.
    std::pair<int, int> DirectoryStart() const
    {
        const auto header = Sector(geometry_.directoryTrack, 0);
        return {header[0], header[1]};
    }

private:
    std::size_t Index(int track, int sector) const { return geometry_.SectorOffset(track, sector) / SectorBytes; }

    std::optional<std::string> D81BamFault() const
    {
        const auto header = Sector(40, 0);
        if (header[0] != 40 || !geometry_.OnDisk(40, header[1]) || header[2] != 'D')
            return "its header (track 40 sector 0) is not that of a D81 disk";
        for (int side = 1; side <= 2; ++side) {
            const auto bam = Sector(40, side);
            // 0xBB is 'D' (0x44) with its bits inverted, so the two bytes confirm each other.
            if (bam[2] != 'D' || bam[3] != 0xBB)
                return "its block availability map (track 40 sector " + std::to_string(side) + ") is not one";
            for (int i = 0; i < 40; ++i)
                if (bam[0x10 + 6 * i] > 40)
                    return BadCount((side - 1) * 40 + i + 1);
        }
        return std::nullopt;
    }
    static std::string BadCount(int track)
    {
        return "its block availability map gives track " + std::to_string(track) +
               " more free sectors than it has";
    }

    std::span<const std::uint8_t> content_;
    Geometry geometry_;
};

const char* TypeName(std::uint8_t type)
{
    static const char* const names[] = {"DEL", "SEQ", "PRG", "USR", "REL"};
    // The low three bits alone give the type: 0x82, a closed file, becomes 2 and so PRG.
    const int kind = type & 0x07;
    return kind <= 4 ? names[kind] : "???";
}

// Follows an entry's chain of sectors from its first one; every sector is visited once at most, so
// a chain that loops ends at the first sector it meets again.
void FollowChain(const Disk& disk, int track, int sector, ContainerEntry& entry)
{
    const Geometry& geometry = disk.Shape();
    std::vector<bool> visited(geometry.sectorCount);
    const std::string chain = "the chain of " + entry.name;
    for (;;) {
        // Comes before any use of the place, as the offset and the index into visited are in range
        // only for a sector of the disk.
        if (!geometry.OnDisk(track, sector)) {
            entry.fault = chain + " leaves the disk at " + OffDisk(geometry, track, sector);
            break;
        }
        const std::size_t offset = geometry.SectorOffset(track, sector);
        if (visited[offset / SectorBytes]) {
            entry.fault = chain + " loops at " + Place(track, sector);
            break;
        }
        visited[offset / SectorBytes] = true;
        const auto data = disk.Sector(track, sector);
        if (data[0] == 0) {
            // The last sector: its second byte is the position of the file's last byte in it.
            const std::size_t used = data[1] >= 2 ? data[1] - 1u : 0u;
            // Data starts at byte 2, so a last position of 255 gives 254 bytes and one of 2 gives
            // 1. A position below 2 gives an empty run, which is still pushed so that
            // MarkSharedSectors counts the sector as this file's.
            entry.places.push_back({offset + 2, used});
            entry.length += used;
            return;
        }
        entry.places.push_back({offset + 2, DataBytesPerSector});
        entry.length += DataBytesPerSector;
        track = data[0];
        sector = data[1];
    }
    // Reached through the breaks alone, as a whole chain returns above: a broken entry keeps its
    // fault but no runs, so no half-followed file is left to read or write.
    entry.places.clear();
    entry.length = 0;
}

// A save writes the game into its own sectors only; a sector that its chain shares with the directory
// or with another file (a disk whose files are cross-linked) would take the game into the other, so
// each entry that shares one is broken.
void MarkSharedSectors(const Geometry& geometry, const std::vector<std::size_t>& systemSectors,
                       std::vector<ContainerEntry>& entries)
{
    constexpr int Free = -1;
    constexpr int System = -2;
    std::vector<int> owner(geometry.sectorCount, Free);
    for (const std::size_t sector : systemSectors)
        owner[sector] = System;
    // Turns a sector number back into its place by taking off whole tracks: 358 loses 21 seventeen
    // times, which leaves track 18 sector 1.
    const auto placeOf = [&](std::size_t sector) {
        int track = 1;
        while (sector >= static_cast<std::size_t>(geometry.SectorsOf(track)))
            sector -= static_cast<std::size_t>(geometry.SectorsOf(track++));
        return Place(track, static_cast<int>(sector));
    };
    const auto breakEntry = [&](ContainerEntry& entry, const std::string& fault) {
        if (!entry.fault.empty())
            return;
        entry.fault = fault;
        entry.places.clear();
        entry.length = 0;
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A copy, because breakEntry empties the entry's own places while the loop is still in
        // them.
        const std::vector<ByteRun> places = entries[i].places;
        for (const ByteRun& run : places) {
            const std::size_t sector = run.offset / SectorBytes;
            if (owner[sector] == Free) {
                owner[sector] = static_cast<int>(i);
                continue;
            }
            const std::string other = owner[sector] == System ? "the directory" : entries[owner[sector]].name;
            // The owner comes earlier in the directory, so its own turn is over and it has to be
            // broken from here. Its claims stay in owner, so a third file on the same sector is
            // found too.
            if (owner[sector] != System)
                breakEntry(entries[owner[sector]], "the chain of " + entries[owner[sector]].name + " shares " +
                                                       placeOf(sector) + " with " + entries[i].name);
            breakEntry(entries[i], "the chain of " + entries[i].name + " shares " + placeOf(sector) + " with " + other);
            // Two files' chains that meet share the rest of their sectors as well, since a sector
            // holds one link, so the first is enough.
            break;
        }
    }
}

} // namespace

DiskImageReading ReadDiskImage(std::span<const std::uint8_t> content)
{
    DiskImageReading reading;
    const std::optional<Geometry> geometry = GeometryOfSize(content.size());
    if (!geometry) {
        reading.fault = "its size of " + CountText(content.size()) + " bytes is that of no disk image";
        return reading;
    }
    const Disk disk(content, *geometry);
    if (const auto fault = disk.BamFault()) {
        reading.fault = *fault;
        return reading;
    }
    reading.image.kind = geometry->kind;
    const int directoryTrack = geometry->directoryTrack;
    const std::string onTrack = " track " + std::to_string(directoryTrack);
    std::vector<bool> visited(static_cast<std::size_t>(geometry->SectorsOf(directoryTrack)));
    std::vector<std::size_t> systemSectors = disk.HeaderSectors();
    // BamFault has passed this link, so it points to a sector of the directory track and the loop
    // runs at least once.
    auto [track, sector] = disk.DirectoryStart();
    while (track != 0) {
        if (track != directoryTrack || !geometry->OnDisk(track, sector)) {
            reading.fault = "the directory is cut off: its chain leaves" + onTrack + " for " +
                            OffDisk(*geometry, track, sector);
            return reading;
        }
        if (visited[static_cast<std::size_t>(sector)]) {
            reading.fault = "the directory loops at " + Place(track, sector);
            return reading;
        }
        visited[static_cast<std::size_t>(sector)] = true;
        systemSectors.push_back(geometry->SectorOffset(track, sector) / SectorBytes);
        const auto directory = disk.Sector(track, sector);
        // Eight slots of 32 bytes. The sector's own link takes up bytes 0 and 1 of the first slot,
        // and the fields of an entry start at byte 2.
        for (std::size_t slot = 0; slot < SectorBytes / EntryBytesInDirectory; ++slot) {
            const auto raw = directory.subspan(slot * EntryBytesInDirectory, EntryBytesInDirectory);
            if ((raw[2] & 0x80) == 0)
                continue;   // a free slot, a deleted file or one never closed
            ContainerEntry entry;
            entry.name = ShownPetsciiName(raw.subspan(5, 16));
            entry.type = TypeName(raw[2]);
            entry.blocks = raw[30] | raw[31] << 8;
            if (entry.type != "DEL")
                FollowChain(disk, raw[3], raw[4], entry);
            reading.image.entries.push_back(std::move(entry));
        }
        track = directory[0];
        sector = directory[1];
    }
    MarkSharedSectors(*geometry, systemSectors, reading.image.entries);
    // Set last, so that each return above leaves it false, even with entries already gathered.
    reading.isImage = true;
    return reading;
}

} // namespace zq
