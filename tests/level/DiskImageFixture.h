#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zq::test {

// A 35-track D64 laid out the way a 1541 writes one, built byte by byte so that a test can break
// exactly one link of it: the block availability map at track 18 sector 0, the directory from track
// 18 sector 1, the files' sectors from track 1 sector 0 on (track 18 skipped).
class TestDisk {
public:
    struct Sector {
        int track;
        int sector;
    };

    TestDisk() : bytes_(683 * 256)
    {
        auto bam = At(18, 0);
        bam[0] = 18;
        bam[1] = 1;
        bam[2] = 0x41;
        for (int track = 1; track <= 35; ++track)
            bytes_[Offset(18, 0) + 4 * track] = static_cast<std::uint8_t>(SectorsOf(track));
        bytes_[Offset(18, 1) + 1] = 0xFF;
    }

    static int SectorsOf(int track) { return track <= 17 ? 21 : track <= 24 ? 19 : track <= 30 ? 18 : 17; }
    static std::size_t Offset(int track, int sector)
    {
        std::size_t index = 0;
        for (int t = 1; t < track; ++t)
            index += SectorsOf(t);
        return (index + sector) * 256;
    }
    std::uint8_t* At(int track, int sector) { return bytes_.data() + Offset(track, sector); }

    // Adds a file of type (0x82 PRG, 0x81 SEQ) with name (ASCII capitals) and content; gives its sectors.
    std::vector<Sector> Add(const std::string& name, std::uint8_t type, const std::vector<std::uint8_t>& content)
    {
        std::vector<Sector> sectors;
        for (std::size_t done = 0; done < content.size() || sectors.empty(); done += 254)
            sectors.push_back(Next());
        for (std::size_t i = 0; i < sectors.size(); ++i) {
            std::uint8_t* sector = At(sectors[i].track, sectors[i].sector);
            const std::size_t from = i * 254;
            const std::size_t count = std::min<std::size_t>(254, content.size() - from);
            std::copy_n(content.begin() + from, count, sector + 2);
            if (i + 1 < sectors.size()) {
                sector[0] = static_cast<std::uint8_t>(sectors[i + 1].track);
                sector[1] = static_cast<std::uint8_t>(sectors[i + 1].sector);
            } else {
                sector[0] = 0;
                sector[1] = static_cast<std::uint8_t>(count + 1);
            }
        }
        std::uint8_t* entry = At(18, 1) + 32 * files_++;
        entry[2] = type;
        entry[3] = static_cast<std::uint8_t>(sectors[0].track);
        entry[4] = static_cast<std::uint8_t>(sectors[0].sector);
        std::fill_n(entry + 5, 16, 0xA0);
        std::copy(name.begin(), name.end(), entry + 5);
        entry[30] = static_cast<std::uint8_t>(sectors.size() & 0xFF);
        entry[31] = static_cast<std::uint8_t>(sectors.size() >> 8);
        return sectors;
    }

    std::vector<std::uint8_t>& Bytes() { return bytes_; }

private:
    Sector Next()
    {
        Sector here = next_;
        if (++next_.sector == SectorsOf(next_.track)) {
            next_.sector = 0;
            next_.track += next_.track == 17 ? 2 : 1;
        }
        return here;
    }

    std::vector<std::uint8_t> bytes_;
    Sector next_{1, 0};
    int files_ = 0;
};

} // namespace zq::test
