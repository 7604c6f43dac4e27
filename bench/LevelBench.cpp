// Speed of the level data and the playfield drawing: decoding and encoding a game file in memory, a
// full redraw of one level, the sheet of all levels and its PNG file, and loading and saving the sample
// game file through the disk.
//
// Run from any folder: the sample and the tiles are read from the repository's data folder, and the
// disk benchmarks work in a fresh temporary folder.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QGuiApplication>

#include "bench/SampleGame.h"
#include "level/LevelDocument.h"
#include "level/ProgramFile.h"
#include "picture/LevelSheet.h"
#include "picture/PngFile.h"
#include "picture/Tiles.h"
#include "view/LevelOverview.h"
#include "view/LevelSheet.h"
#include "view/Playfield.h"
#include "view/Tiles.h"

namespace {

using bench::DataDir;
using bench::SampleBytes;

// A fresh folder holding a copy of the sample, removed at the end of the benchmark.
class SampleFolder {
public:
    SampleFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zq-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        std::filesystem::copy_file(DataDir / "ZELMO.PRG", File());
    }
    ~SampleFolder() { std::filesystem::remove_all(folder_); }
    std::string File() const { return (folder_ / "ZELMO.PRG").string(); }

private:
    std::filesystem::path folder_;
};

void BM_DecodeProgram(benchmark::State& state)
{
    const auto bytes = SampleBytes();
    for (auto _ : state) benchmark::DoNotOptimize(zq::DecodeProgram(bytes));
}
BENCHMARK(BM_DecodeProgram);

void BM_EncodeProgram(benchmark::State& state)
{
    const auto decoded = zq::DecodeProgram(SampleBytes());
    for (auto _ : state) benchmark::DoNotOptimize(zq::EncodeProgram(decoded.levels, decoded.unlimitedLives));
}
BENCHMARK(BM_EncodeProgram);

// A level with a brick in every cell, all four kinds, drawn as the editor redraws the playfield.
void BM_DrawLevel(benchmark::State& state)
{
    zq::TileSet tiles;
    zq::LoadTiles(tiles, DataDir.string());
    zq::LevelDocument document;
    const std::array kinds{zq::bcGrey, zq::bcColoured, zq::bcAlfal, zq::bcColoured};
    for (int row = 0; row < zq::GridRows; ++row)
        for (int column = 0; column < zq::GridColumns; ++column)
            document.SetCell(1, row, column, kinds[(row + column) % kinds.size()]);
    zq::PlayfieldSurface playfield(tiles);
    zq::DrawFrame(playfield);
    for (auto _ : state) zq::DrawLevel(playfield, document);
    benchmark::DoNotOptimize(playfield.Picture().constBits());
}
BENCHMARK(BM_DrawLevel);

// The sheet of the sample's 32 levels, drawn as zq-levels sheet and the editor's export draw it.
void BM_DrawLevelSheet(benchmark::State& state)
{
    zq::TilePictures tiles;
    zq::ReadTiles(tiles, DataDir.string());
    const zq::TileViews views = zq::ViewsOf(tiles);
    const zq::LevelSet levels = zq::DecodeProgram(SampleBytes()).levels;
    for (auto _ : state) benchmark::DoNotOptimize(zq::DrawLevelSheet(views, levels));
}
BENCHMARK(BM_DrawLevelSheet)->Unit(benchmark::kMillisecond);

// The sheet's PNG file (17 colours: a palette image).
void BM_EncodeSheetPng(benchmark::State& state)
{
    zq::TilePictures tiles;
    zq::ReadTiles(tiles, DataDir.string());
    const zq::PixelBuffer sheet = zq::DrawLevelSheet(zq::ViewsOf(tiles), zq::DecodeProgram(SampleBytes()).levels);
    for (auto _ : state) benchmark::DoNotOptimize(zq::EncodePng(sheet.View()));
}
BENCHMARK(BM_EncodeSheetPng)->Unit(benchmark::kMillisecond);

// The same sheet drawn straight into palette indices, as zq-levels sheet draws it.
void BM_DrawPaletteSheet(benchmark::State& state)
{
    zq::TilePictures tiles;
    zq::ReadTiles(tiles, DataDir.string());
    const zq::TileViews views = zq::ViewsOf(tiles);
    const zq::LevelSet levels = zq::DecodeProgram(SampleBytes()).levels;
    for (auto _ : state) benchmark::DoNotOptimize(zq::DrawPaletteSheet(views, levels));
}
BENCHMARK(BM_DrawPaletteSheet)->Unit(benchmark::kMillisecond);

// Its PNG file: the same bytes as BM_EncodeSheetPng's.
void BM_EncodePaletteSheetPng(benchmark::State& state)
{
    zq::TilePictures tiles;
    zq::ReadTiles(tiles, DataDir.string());
    const std::optional<zq::PalettePicture> sheet =
        zq::DrawPaletteSheet(zq::ViewsOf(tiles), zq::DecodeProgram(SampleBytes()).levels);
    for (auto _ : state) benchmark::DoNotOptimize(zq::EncodePng(*sheet));
}
BENCHMARK(BM_EncodePaletteSheetPng)->Unit(benchmark::kMillisecond);

// The same sheet through the toolkit's PNG writer, which the pictures were written with before: 32-bit
// RGB rows.
void BM_EncodeSheetPngThroughToolkit(benchmark::State& state)
{
    zq::TileSet tiles;
    zq::LoadTiles(tiles, DataDir.string());
    const QImage sheet = zq::DrawLevelSheet(tiles, zq::DecodeProgram(SampleBytes()).levels);
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        sheet.save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_EncodeSheetPngThroughToolkit)->Unit(benchmark::kMillisecond);

// The Levels panel's overview: all 32 thumbnails with their captions and marks, as the panel draws it
// after any change.
void BM_DrawLevelOverview(benchmark::State& state)
{
    zq::TileSet tiles;
    zq::LoadTiles(tiles, DataDir.string());
    const zq::LevelSet levels = zq::DecodeProgram(SampleBytes()).levels;
    const zq::ThumbnailTiles small(tiles);
    const zq::LevelOverview overview(2, QGuiApplication::font());
    zq::OverviewMarks marks;
    marks.currentLevel = 5;
    marks.selected.set(4);
    QImage sheet;
    for (auto _ : state) overview.Draw(sheet, small, levels, marks);
    benchmark::DoNotOptimize(sheet.constBits());
}
BENCHMARK(BM_DrawLevelOverview);

// The editor's load: open, read, close and decode, then the document is replaced (no window here).
void BM_LoadProgramFile(benchmark::State& state)
{
    SampleFolder folder;
    zq::LevelDocument document;
    for (auto _ : state) zq::LoadProgramFile(document, folder.File());
}
BENCHMARK(BM_LoadProgramFile);

// The editor's save: encode, write a new file, flush it to the disk and put it in the old one's place.
void BM_SaveProgramFile(benchmark::State& state)
{
    SampleFolder folder;
    zq::LevelDocument document;
    zq::LoadProgramFile(document, folder.File());
    for (auto _ : state) zq::SaveProgramFile(document, folder.File());
}
BENCHMARK(BM_SaveProgramFile);

// The same save without the flushes to the disk: encode, write a new file, put it in the old one's place.
void BM_SaveWithoutFlush(benchmark::State& state)
{
    SampleFolder folder;
    zq::LevelDocument document;
    zq::LoadProgramFile(document, folder.File());
    const std::string fresh = folder.File() + ".new";
    for (auto _ : state) {
        const auto bytes = zq::EncodeProgram(document.Levels(), false);
        const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        if (fd < 0 || ::close(fd) != 0 || !written || ::rename(fresh.c_str(), folder.File().c_str()) != 0) {
            state.SkipWithError("write failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveWithoutFlush);

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs the application object; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
