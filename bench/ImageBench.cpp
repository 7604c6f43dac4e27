// Speed of the game kept inside a disk image against the bare program file: the load (read the
// whole file, take it apart, read the game along its chain, decode) and the save (encode, put the game
// back into its sectors, the safe save of the whole file), each through the disk, for the sample game
// as a program file, on a .d64 and on a gzipped .d64.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/SampleGame.h"
#include "level/GameContainer.h"
#include "level/GzipStream.h"
#include "level/LevelDocument.h"
#include "level/ProgramFile.h"
#include "platform/BinaryFile.h"
#include "tests/level/DiskImageFixture.h"

namespace {

using bench::DataDir;
using bench::SampleBytes;

enum Kind { ProgramFile, DiskImage, GzippedDiskImage };

// A fresh folder holding the sample as a file of the given kind, removed at the end of the benchmark.
class GameFolder {
public:
    explicit GameFolder(Kind kind)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zq-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        std::vector<std::uint8_t> bytes = SampleBytes();
        name_ = "ZELMO.PRG";
        if (kind != ProgramFile) {
            zq::test::TestDisk disk;
            disk.Add("LOADER", 0x82, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 300));
            disk.Add("ZELMO", 0x82, bytes);
            bytes = disk.Bytes();
            name_ = "GAME.D64";
        }
        if (kind == GzippedDiskImage) {
            bytes = zq::Gzip(bytes);
            name_ += ".GZ";
        }
        std::ofstream(File(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
    }
    ~GameFolder() { std::filesystem::remove_all(folder_); }
    std::string File() const { return (folder_ / name_).string(); }

private:
    std::filesystem::path folder_;
    std::string name_;
};

struct Opened {
    zq::GameContainer container;
    std::size_t index = 0;
};

Opened Load(zq::LevelDocument& document, const std::string& file)
{
    zq::BinaryFile game = zq::BinaryFile::OpenForUpdate(file);
    const std::vector<std::uint8_t> bytes = game.ReadToEnd(zq::MaxGameFileBytes);
    game.Close();
    Opened opened{zq::ReadGameContainer(file, bytes, false)};
    opened.index = zq::GameEntryIndex(opened.container, "");
    zq::LoadProgramBytes(document, file, zq::GameProgram(opened.container, opened.index));
    return opened;
}

void BM_LoadGame(benchmark::State& state)
{
    const GameFolder folder(static_cast<Kind>(state.range(0)));
    zq::LevelDocument document;
    for (auto _ : state) benchmark::DoNotOptimize(Load(document, folder.File()));
}
BENCHMARK(BM_LoadGame)->ArgName("kind")->Arg(ProgramFile)->Arg(DiskImage)->Arg(GzippedDiskImage);

void BM_SaveGame(benchmark::State& state)
{
    const GameFolder folder(static_cast<Kind>(state.range(0)));
    zq::LevelDocument document;
    const Opened opened = Load(document, folder.File());
    for (auto _ : state) {
        const auto program = zq::EncodeProgram(document.Levels(), document.UnlimitedLives());
        zq::ReplaceFileContents(folder.File(), zq::ContainerWithGame(opened.container, opened.index, program));
    }
}
BENCHMARK(BM_SaveGame)->ArgName("kind")->Arg(ProgramFile)->Arg(DiskImage)->Arg(GzippedDiskImage);

} // namespace

BENCHMARK_MAIN();
