// Speed of the edits through the document and every view that follows it: the playfield shown at 4
// times, the Levels panel and the status line, in the real main window maximized on an offscreen screen
// of 1920 by 1080 pixels (the platform's default screen leaves no room for the Levels panel; start-up
// stops if the panel is not shown). A flood fill of a whole empty level (224 cells, one press of the
// Flood fill tool), a flip of the whole editable area (Edit, Transform, Flip horizontally) and its undo,
// the level panel's Fill and Empty, a shift of the whole level (Edit, Transform, Shift right), and one
// painted cell and its undo with a history of 100, 1,000 and 10,000 steps, with the History panel shown
// and hidden, one painted cell in either of two compared documents until the marks on the
// playfield, the Levels panel and the status line follow, and a stamp as large as the editable
// area put in by the Stamp tool with the Stamps panel shown too.
//
// Runs in the repository's data folder (tiles, sample) with settings and recovery copies in a fresh
// temporary folder.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "editing/DocumentComparison.h"
#include "editing/DocumentSignals.h"
#include "level/CellBlock.h"
#include "level/CellShapes.h"
#include "ui/CompareCommands.h"
#include "ui/Editor.h"
#include "ui/OverlayMarks.h"
#include "ui/PanelButtons.h"
#include "ui/PlayfieldZoom.h"
#include "ui/StartUp.h"
#include "ui/tools/ToolBox.h"

namespace {

zq::TForm1* window = nullptr;

// A part of the window, found by its object name.
template <typename Object>
Object* Part(const char* name)
{
    return window->findChild<Object*>(QString::fromLatin1(name));
}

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

// The left half coloured and the right half empty, as one step.
void ColourLeftHalf(zq::TForm1& editor)
{
    EmptyLevel(editor);
    editor.Session().Edit(QStringLiteral("Half"), [](zq::LevelDocument& document) {
        document.FillCells(document.CurrentLevel(), {0, zq::FirstEditableColumn, zq::GridRows - 1, zq::GridColumns / 2 - 1},
                           zq::bcColoured);
    });
    LetViewsDraw();
}

void BM_FloodFillWholeEmptyLevel(benchmark::State& state)
{
    zq::ToolBox& tools = *Part<zq::ToolBox>("tools");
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
    ColourLeftHalf(*window);
    for (auto _ : state) {
        Part<QAction>("FlipHorizontally1")->trigger();
        LetViewsDraw();
    }
}
BENCHMARK(BM_FlipWholeLevel)->Unit(benchmark::kMillisecond);

// The level panel's Fill with the left button on an emptied level (every editable cell coloured, one
// step); the emptying before each press is not timed.
void BM_FillWholeLevel(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        EmptyLevel(*window);
        state.ResumeTiming();
        emit window->btnFill->mouseDown(Qt::LeftButton, {});
        LetViewsDraw();
    }
}
BENCHMARK(BM_FillWholeLevel)->Unit(benchmark::kMillisecond);

// The level panel's Empty on a filled level; the fill before each click is not timed.
void BM_EmptyWholeLevel(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        emit window->btnFill->mouseDown(Qt::LeftButton, {});
        LetViewsDraw();
        state.ResumeTiming();
        window->bntEmpty->click();
        LetViewsDraw();
    }
}
BENCHMARK(BM_EmptyWholeLevel)->Unit(benchmark::kMillisecond);

// Edit, Transform, Shift right of the half-coloured level: the whole editable area moves by a column.
void BM_ShiftWholeLevel(benchmark::State& state)
{
    ColourLeftHalf(*window);
    for (auto _ : state) {
        Part<QAction>("ShiftRight1")->trigger();
        LetViewsDraw();
    }
}
BENCHMARK(BM_ShiftWholeLevel)->Unit(benchmark::kMillisecond);

// Edit, Undo of a flip of the whole level (all 224 cells back); the flip before each undo is not timed.
void BM_UndoFlipWholeLevel(benchmark::State& state)
{
    ColourLeftHalf(*window);
    for (auto _ : state) {
        state.PauseTiming();
        Part<QAction>("FlipHorizontally1")->trigger();
        LetViewsDraw();
        state.ResumeTiming();
        Part<QAction>("Undo1")->trigger();
        LetViewsDraw();
    }
}
BENCHMARK(BM_UndoFlipWholeLevel)->Unit(benchmark::kMillisecond);

// One cell of the current level set to brick, as one step of the history; the cell takes turns
// between two bricks so that every step changes it.
void PaintOneCell(zq::TForm1& editor, int step)
{
    editor.Session().Edit(QStringLiteral("Paint"), [step](zq::LevelDocument& document) {
        const int column = zq::FirstEditableColumn + step % 2;
        document.FillCells(document.CurrentLevel(), {5, column, 5, column}, step % 4 < 2 ? zq::bcColoured : zq::bcEmpty);
    });
}

// An emptied level and a history of exactly steps steps, the last of them the current one.
void GrowHistoryTo(zq::TForm1& editor, int steps)
{
    EmptyLevel(editor);
    QUndoStack& history = editor.Session().History();
    history.clear();
    LetViewsDraw();
    for (int step = 0; step < steps; ++step)
        PaintOneCell(editor, step);
    LetViewsDraw();
}

// Whether View, History has shown or hidden the panel as asked.
bool ShowHistoryPanel(bool shown)
{
    if (Part<QAction>("History1")->isChecked() != shown)
        Part<QAction>("History1")->trigger();
    LetViewsDraw();
    return Part<QDockWidget>("dockHistory")->isVisible() == shown;
}

// The History panel shown (state.range(1) = 1) or hidden and a history of state.range(0) steps;
// false, with the benchmark skipped, where View, History does not follow.
bool SetUpHistory(benchmark::State& state)
{
    if (!ShowHistoryPanel(state.range(1) != 0)) {
        state.SkipWithError("the History panel does not follow View, History");
        return false;
    }
    GrowHistoryTo(*window, static_cast<int>(state.range(0)));
    return true;
}

// 100, 1,000 and 10,000 steps, each with the panel hidden and shown.
void HistoryLengths(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"steps", "panel"})->ArgsProduct({{100, 1000, 10000}, {0, 1}})->Unit(benchmark::kMillisecond);
}

// A press and release of the active tool at (x, y) and the drawing that follows, in a function of its
// own so that a profiler can count the timed part alone (valgrind --toggle-collect='*PaintWithBrush*').
[[gnu::noinline]] void PaintWithBrush(zq::ToolBox& tools, int x, int y)
{
    tools.Press(Qt::LeftButton, {}, x, y);
    tools.Release(Qt::LeftButton, {}, x, y);
    LetViewsDraw();
}

// One more step, a press and release of the Brush tool on an empty cell as the user paints one (the
// step is undone before the next, untimed).
void BM_EditWithHistory(benchmark::State& state)
{
    if (!SetUpHistory(state))
        return;
    const int steps = static_cast<int>(state.range(0));
    zq::ToolBox& tools = *Part<zq::ToolBox>("tools");
    tools.Choose(*tools.ToolNamed(QStringLiteral("toolBrush")));
    // The middle of grid cell (8, 7), in the picture's pixels; no step of the history touches it.
    const int x = 7 * 28 + 14;
    const int y = (8 + 3) * 16 + 8;
    for (auto _ : state) {
        PaintWithBrush(tools, x, y);
        state.PauseTiming();
        if (window->Session().History().count() != steps + 1) {
            state.SkipWithError("the press made no step of the history");
            break;
        }
        Part<QAction>("Undo1")->trigger();
        LetViewsDraw();
        state.ResumeTiming();
    }
    ShowHistoryPanel(false);
}
BENCHMARK(BM_EditWithHistory)->Apply(HistoryLengths);

// Edit, Undo of the last step, one cell (redone before the next, untimed).
void BM_UndoWithHistory(benchmark::State& state)
{
    if (!SetUpHistory(state))
        return;
    for (auto _ : state) {
        Part<QAction>("Undo1")->trigger();
        LetViewsDraw();
        state.PauseTiming();
        Part<QAction>("Redo1")->trigger();
        LetViewsDraw();
        state.ResumeTiming();
    }
    ShowHistoryPanel(false);
}
BENCHMARK(BM_UndoWithHistory)->Apply(HistoryLengths);

// One cell painted while the window's level set is compared with another document, as another
// window's (state.range(0) = 0: the cell painted here with the Brush tool, 1: in the other document),
// until the playfield's marks, the Levels panel and the status line have followed and drawn it. Each
// paint makes the cell differ and the next takes the difference away again, so that every round
// changes the marks of the cell and of its level.
void BM_PaintWhileCompared(benchmark::State& state)
{
    EmptyLevel(*window);
    zq::LevelDocument other;
    other.ReplaceLevelSet(window->Document().Levels(), false, "OTHER.PRG");
    zq::DocumentSignals otherSignals(other);
    Part<zq::CompareCommands>("compareCommands")->CompareWith(other, otherSignals, QStringLiteral("OTHER.PRG"));
    LetViewsDraw();
    const bool paintHere = state.range(0) == 0;
    zq::ToolBox& tools = *Part<zq::ToolBox>("tools");
    tools.Choose(*tools.ToolNamed(QStringLiteral("toolBrush")));
    // Grid cell (8, 7): its middle in the picture's pixels.
    const int x = 7 * 28 + 14;
    const int y = (8 + 3) * 16 + 8;
    const int level = window->Document().CurrentLevel();
    std::size_t expected = 0;
    for (auto _ : state) {
        if (paintHere) {
            // A press puts a brick in, a right press takes it out.
            const Qt::MouseButton button = expected == 0 ? Qt::LeftButton : Qt::RightButton;
            tools.Press(button, {}, x, y);
            tools.Release(button, {}, x, y);
        } else {
            other.SetCell(level, 8, 7, expected == 0 ? zq::bcColoured : zq::bcEmpty);
        }
        LetViewsDraw();
        state.PauseTiming();
        expected = 1 - expected;
        const auto& marked = Part<zq::CompareCommands>("compareCommands")->Comparison()->MarkedLevels();
        if (Part<zq::CompareCommands>("compareCommands")->Marks().Cells().size() != expected ||
            marked.test(static_cast<std::size_t>(level - 1)) != (expected == 1)) {
            state.SkipWithError("the marks did not follow the painted cell");
            break;
        }
        state.ResumeTiming();
    }
    Part<zq::CompareCommands>("compareCommands")->EndComparison();
    LetViewsDraw();
}
BENCHMARK(BM_PaintWhileCompared)->ArgName("painted_in_other")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// One press of the Stamp tool putting a stamp as large as the editable area (14 by 16 cells, bricks of
// every kind) into the level, with the Stamps panel shown beside the Levels panel; the stamp is undone
// untimed before the next press.
void BM_StampThroughEveryView(benchmark::State& state)
{
    if (Part<QDockWidget>("dockStamps")->isHidden()) {
        state.SkipWithError("the Stamps panel is not shown");
        return;
    }
    EmptyLevel(*window);
    window->Session().History().clear();
    zq::CellBlock stamp{zq::GridRows, zq::EditableColumns, {}};
    for (int cell = 0; cell < stamp.rows * stamp.columns; ++cell)
        stamp.cells.push_back(static_cast<zq::BrickCode>(1 + cell % 3));
    zq::ToolBox& tools = *Part<zq::ToolBox>("tools");
    tools.Context().ChooseStamp(zq::ToolContext::ChosenStamp{QStringLiteral("wall"), stamp});
    tools.Choose(*tools.ToolNamed(QStringLiteral("toolStamp")));
    // The middle of grid cell (0, 1), in the picture's pixels: the stamp covers the editable area.
    const int x = 1 * 28 + 14;
    const int y = 3 * 16 + 8;
    for (auto _ : state) {
        tools.Press(Qt::LeftButton, {}, x, y);
        tools.Release(Qt::LeftButton, {}, x, y);
        LetViewsDraw();
        state.PauseTiming();
        if (window->Session().History().count() != 1) {
            state.SkipWithError("the press made no step of the history");
            break;
        }
        Part<QAction>("Undo1")->trigger();
        LetViewsDraw();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StampThroughEveryView)->Unit(benchmark::kMillisecond);

// An offscreen screen of a common desktop's size, as a configuration file of the offscreen platform.
QString WriteScreenConfiguration(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
               < 0)
        return {};
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    const QString screen = WriteScreenConfiguration(home);
    if (screen.isEmpty()) {
        std::fprintf(stderr, "zq_tools_bench: cannot write the offscreen screen's configuration\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication application(argc, argv);
    QDir::setCurrent(QStringLiteral(ZQ_DATA_DIR));
    std::unique_ptr<zq::TForm1> editor = zq::StartEditor();
    window = editor.get();
    editor->findChild<zq::PlayfieldZoom*>()->SetFactor(4);
    LetViewsDraw();
    // What the benchmarks say they draw through.
    if (!editor->isMaximized() || !Part<QDockWidget>("dockLevels")->isVisible() || Part<QDockWidget>("dockLevels")->isFloating()) {
        std::fprintf(stderr, "zq_tools_bench: the maximized window does not show the Levels panel docked\n");
        return 1;
    }
    // The Stamps panel beside it, listing one stamp, for the stamp's benchmark.
    const QDir stamps(home.filePath(QStringLiteral("data/zq-edit/stamps")));
    QFile stampFile(stamps.filePath(QStringLiteral("wall.txt")));
    if (!stamps.mkpath(QStringLiteral(".")) || !stampFile.open(QIODevice::WriteOnly) || stampFile.write("#oA\n") < 0) {
        std::fprintf(stderr, "zq_tools_bench: cannot write a stamp\n");
        return 1;
    }
    stampFile.close();
    Part<QAction>("Stamps1")->trigger();
    LetViewsDraw();
    const auto* stampsDock = Part<QDockWidget>("dockStamps");
    if (!stampsDock->isVisible() || stampsDock->isFloating()) {
        std::fprintf(stderr, "zq_tools_bench: the Stamps panel does not show docked beside the Levels panel\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
