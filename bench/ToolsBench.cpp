// Speed of the tools on the whole level, through the document and every view that follows it: the
// playfield shown at 4 times, the Levels panel and the status line, in the real main window drawn
// offscreen. A flood fill of a whole empty level (224 cells, one press of the Flood fill tool) and a
// flip of the whole editable area (Edit, Transform, Flip horizontally).
//
// Runs in the repository's data folder (tiles, sample) with settings and recovery copies in a fresh
// temporary folder.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "level/CellShapes.h"
#include "ui/Editor.h"
#include "ui/PlayfieldZoom.h"
#include "ui/StartUp.h"
#include "ui/tools/ToolBox.h"

namespace {

zq::TForm1* window = nullptr;

// Until every view has drawn what the change left.
void LetViewsDraw()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void EmptyLevel(zq::TForm1& editor)
{
    editor.Session().Edit(QStringLiteral("Empty"), [](zq::LevelDocument& document) {
        document.FillCells(document.CurrentLevel(), {0, zq::FirstEditableColumn, zq::GridRows - 1, zq::LastEditableColumn},
                           zq::bcEmpty);
    });
    LetViewsDraw();
}

void BM_FloodFillWholeEmptyLevel(benchmark::State& state)
{
    zq::ToolBox& tools = *window->tools;
    tools.Choose(*tools.ToolNamed(QStringLiteral("toolFloodFill")));
    // The middle of grid cell (8, 7), in the picture's pixels.
    const int x = 7 * 28 + 14;
    const int y = (8 + 3) * 16 + 8;
    for (auto _ : state) {
        state.PauseTiming();
        EmptyLevel(*window);
        state.ResumeTiming();
        tools.Press(Qt::LeftButton, {}, x, y);
        tools.Release(Qt::LeftButton, {}, x, y);
        LetViewsDraw();
    }
}
BENCHMARK(BM_FloodFillWholeEmptyLevel)->Unit(benchmark::kMillisecond);

// Edit, Transform, Flip horizontally with no cells selected: the whole editable area of the current
// level, one step of the history.
void BM_FlipWholeLevel(benchmark::State& state)
{
    // The left half coloured, the right half empty: every flip changes every editable cell.
    EmptyLevel(*window);
    window->Session().Edit(QStringLiteral("Half"), [](zq::LevelDocument& document) {
        document.FillCells(document.CurrentLevel(), {0, zq::FirstEditableColumn, zq::GridRows - 1, zq::GridColumns / 2 - 1},
                           zq::bcColoured);
    });
    LetViewsDraw();
    for (auto _ : state) {
        window->FlipHorizontally1->trigger();
        LetViewsDraw();
    }
}
BENCHMARK(BM_FlipWholeLevel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication application(argc, argv);
    QDir::setCurrent(QStringLiteral(ZQ_DATA_DIR));
    std::unique_ptr<zq::TForm1> editor = zq::StartEditor();
    window = editor.get();
    editor->findChild<zq::PlayfieldZoom*>()->SetFactor(4);
    editor->resize(2600, 1800);
    editor->dockLevels->show();
    LetViewsDraw();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
