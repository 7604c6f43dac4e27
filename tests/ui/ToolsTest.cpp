// The tools of the playfield through the real widgets: the shapes, the flood fill, mirror drawing, Esc,
// the history and what the window shows of them.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <set>
#include <vector>

#include "EditorFixture.h"
#include "editing/CellSelection.h"
#include "editing/DocumentSignals.h"
#include "level/CellShapes.h"
#include "level/LevelSet.h"
#include "ui/EditorSettings.h"
#include "ui/PlayfieldImage.h"
#include "ui/StatusLine.h"
#include "ui/tools/ToolBox.h"
#include "view/Playfield.h"

namespace zq::test {
namespace {

class ToolsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
        // Level 1 empty inside, the outer columns grey, a shot count of 1.
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                Document().SetCell(1, row, column, IsEditableCell({row, column}) ? bcEmpty : bcGrey);
        Document().SetAttribute(1, LevelAttribute::ShotCount, 1);
        Document().SetCurrentLevel(1);
        window->Session().History().clear();
    }

    void Choose(const char* action) { window->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }

    // A drag with a button from the middle of one cell to the middle of another, through one cell
    // between them.
    void Drag(GridCell from, GridCell to, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {})
    {
        PressOnPlayfield(CellX(from.column), CellY(from.row), button, keys);
        MoveOnPlayfield((CellX(from.column) + CellX(to.column)) / 2, (CellY(from.row) + CellY(to.row)) / 2, button, keys);
        MoveOnPlayfield(CellX(to.column), CellY(to.row), button, keys);
        ReleaseOnPlayfield(CellX(to.column), CellY(to.row), button);
    }

    BrickCode Cell(GridCell cell) const { return Levels().LevelGrids[CellIndex(CurrentLevel(), cell.row, cell.column)]; }

    // The cells of level 1 that are not as SetUp left them.
    std::set<GridCell> ChangedCells() const
    {
        std::set<GridCell> changed;
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                if (Cell({row, column}) != (IsEditableCell({row, column}) ? bcEmpty : bcGrey))
                    changed.insert({row, column});
        return changed;
    }

    QString ToolText() const { return FindPart<StatusLine>(window, "statusLine")->pressesLabel->text(); }
    QString ToolName() const { return FindPart<StatusLine>(window, "statusLine")->toolLabel->text(); }
    QUndoStack& History() { return window->Session().History(); }
};

std::set<GridCell> Cells(const std::vector<GridCell>& cells) { return {cells.begin(), cells.end()}; }

// A window or a menu that opens while a button is held takes the pointer and the keyboard, and with them
// the gesture's release: the gesture ends then, as Esc ends it, and the next drag starts afresh where
// it is pressed.
TEST_F(ToolsTest, AWindowOrMenuThatOpensDuringADragEndsTheGesture)
{
    // Opens the window or menu and closes it again, as the user would.
    const auto closeModalSoon = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    };
    const struct {
        const char* what;
        std::function<void()> openAndClose;
    } openers[] = {
        {"a menu", [this] {
             FindPart<QMenu>(window, "Edit1")->popup(window->mapToGlobal(QPoint(10, 10)));
             FindPart<QMenu>(window, "Edit1")->close();
         }},
        {"a message box", [&] {
             closeModalSoon();
             QMessageBox::information(window.get(), QStringLiteral("Zq_Edit"), QStringLiteral("A message"));
         }},
        {"the help window", [&] {
             closeModalSoon();
             window->Help2->trigger();
         }},
    };
    const char* tools[] = {"toolBrush", "toolLine", "toolRectangleOutline", "toolSelect"};
    const GridCell pressAt{10, 2}, heldAt{12, 8};
    for (const auto& opener : openers)
        for (const char* tool : tools) {
            SCOPED_TRACE(std::string(opener.what) + ", " + tool);
            for (int row = 0; row < GridRows; ++row)
                for (int column = 0; column < GridColumns; ++column)
                    Document().SetCell(1, row, column, IsEditableCell({row, column}) ? bcEmpty : bcGrey);
            const bool selecting = std::string(tool) == "toolSelect";
            Choose(tool);
            if (selecting) {
                // Bricks to move, selected, the drag starting inside them.
                Document().FillCells(1, {9, 1, 11, 4}, bcColoured);
                window->Session().Selection().Select({9, 1, 11, 4});
            }
            window->ShowLevel();
            History().clear();
            const LevelSet before = Levels();
            PressOnPlayfield(CellX(pressAt.column), CellY(pressAt.row));
            MoveOnPlayfield(CellX(heldAt.column), CellY(heldAt.row), Qt::LeftButton);
            ASSERT_TRUE(FindPart<ToolBox>(window, "tools")->Active().IsHeld());
            const LevelSet held = Levels();

            opener.openAndClose();
            EXPECT_FALSE(FindPart<ToolBox>(window, "tools")->Active().IsHeld());
            EXPECT_TRUE(FindPart<ToolBox>(window, "tools")->Active().Preview().empty());
            EXPECT_FALSE(ToolText().contains(QStringLiteral("Esc cancels")));
            // Cancelled as Esc cancels: a shape puts nothing in, moved cells go back, a stroke keeps
            // what it painted.
            EXPECT_TRUE(Levels() == (std::string(tool) == "toolBrush" ? held : before));
            const LevelSet afterOpening = Levels();

            // The next drag, with the other button, elsewhere: it alone changes cells, within its own
            // corners (a selection drag outside the selection spans a new one and changes nothing).
            Drag({5, 5}, {6, 6}, Qt::RightButton);
            Drag({5, 5}, {6, 6}, Qt::LeftButton);
            bool changed = false;
            for (int row = 0; row < GridRows; ++row)
                for (int column = 0; column < GridColumns; ++column) {
                    const int index = CellIndex(1, row, column);
                    if (Levels().LevelGrids[index] == afterOpening.LevelGrids[index])
                        continue;
                    changed = true;
                    EXPECT_TRUE(row >= 5 && row <= 6 && column >= 5 && column <= 6) << "row " << row << " column " << column;
                }
            EXPECT_EQ(changed, !selecting);
            window->Session().Selection().Clear();
        }
}

TEST_F(ToolsTest, TheBrushIsTheToolAtStartAndTheToolsAreOneExclusiveGroupWithTheirKeys)
{
    const auto& actions = FindPart<ToolBox>(window, "tools")->ToolActions();
    ASSERT_EQ(actions.size(), 6u);
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_EQ(actions[0]->objectName(), "toolBrush");
    EXPECT_TRUE(FindPart<ToolBox>(window, "tools")->StatusText().startsWith("Brush"));
    EXPECT_EQ(ToolName(), "Tool: Brush");
    const char* const keys[] = {"B", "L", "O", "R", "F", "S"};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->shortcut(), QKeySequence(QString::fromLatin1(keys[i])));
        EXPECT_FALSE(actions[i]->icon().isNull());
        EXPECT_EQ(actions[i]->actionGroup(), actions[0]->actionGroup());
    }
    EXPECT_TRUE(actions[0]->actionGroup()->isExclusive());

    // The keys choose the tools where the focus is on a button.
    window->btnFirst->setFocus();
    QTest::keyClick(window->btnFirst, Qt::Key_R);
    EXPECT_TRUE(actions[3]->isChecked());
    EXPECT_FALSE(actions[0]->isChecked());
    EXPECT_EQ(ToolName(), "Tool: Filled rectangle");
    QTest::keyClick(window->btnFirst, Qt::Key_M);
    EXPECT_TRUE(FindPart<QAction>(window, "MirrorDrawing1")->isChecked());
}

// Each shape tool: the cells it changes, its step's name, undo and redo. A tool that puts its cells
// in at once announces them once, as the region around them (a flood fill of a whole level is one
// announcement, not one for each of its 224 cells); the brush announces each cell as it paints it.
TEST_F(ToolsTest, EachToolChangesItsCellsAsOneNamedStepThatUndoesAndRedoes)
{
    struct Case {
        const char* action;
        const char* step;
        GridCell from;
        GridCell to;
        std::set<GridCell> cells;
        std::vector<CellRegion> announced;
    };
    const Case cases[] = {
        {"toolLine", "Line", {2, 3}, {4, 9}, Cells(LineCells({2, 3}, {4, 9})), {{2, 3, 4, 9}}},
        {"toolRectangleOutline", "Rectangle outline", {9, 10}, {5, 4}, Cells(RectangleOutlineCells({5, 4}, {9, 10})),
         {{5, 4, 9, 10}}},
        {"toolFilledRectangle", "Rectangle", {1, 2}, {3, 5}, Cells(FilledRectangleCells({1, 2}, {3, 5})), {{1, 2, 3, 5}}},
        {"toolFloodFill", "Flood fill", {7, 7}, {7, 7}, Cells(FilledRectangleCells({0, 1}, {15, 14})), {EditableArea}},
        {"toolBrush", "Paint", {6, 2}, {6, 4}, {{6, 2}, {6, 3}, {6, 4}},
         {CellRegion::Cell(6, 2), CellRegion::Cell(6, 3), CellRegion::Cell(6, 4)}},
    };
    std::vector<CellRegion> announced;
    const QObject listening;
    QObject::connect(&window->Session().Signals(), &DocumentSignals::cellsChanged, &listening,
                     [&](int /*level*/, const CellRegion& region) { announced.push_back(region); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Choose(c.action);
        announced.clear();
        Drag(c.from, c.to);
        EXPECT_EQ(announced, c.announced);
        EXPECT_EQ(ChangedCells(), c.cells);
        for (const GridCell& cell : c.cells)
            EXPECT_EQ(Cell(cell), bcColoured);
        ASSERT_EQ(History().count(), 1);
        EXPECT_EQ(History().undoText(), c.step);
        EXPECT_EQ(FindPart<QAction>(window, "Undo1")->text(), QStringLiteral("&Undo ") + c.step);
        FindPart<QAction>(window, "Undo1")->trigger();
        EXPECT_EQ(FindPart<QAction>(window, "Redo1")->text(), QStringLiteral("&Redo ") + c.step);
        EXPECT_TRUE(ChangedCells().empty());
        FindPart<QAction>(window, "Redo1")->trigger();
        EXPECT_EQ(ChangedCells(), c.cells);
        FindPart<QAction>(window, "Undo1")->trigger();
        History().clear();
    }
}

TEST_F(ToolsTest, ToolsPlaceBricksByThePressRulesAndNeverChangeTheOuterColumns)
{
    Choose("toolFilledRectangle");
    // From column 3 to beyond the right wall and below the level: the rectangle reaches column 14.
    PressOnPlayfield(CellX(3), CellY(12), Qt::LeftButton, Qt::ControlModifier);
    MoveOnPlayfield(PlayfieldWidth + 40, PlayfieldHeight - 2, Qt::LeftButton, Qt::ControlModifier);
    ReleaseOnPlayfield(PlayfieldWidth + 40, PlayfieldHeight - 2);
    EXPECT_EQ(ChangedCells(), Cells(FilledRectangleCells({12, 3}, {15, 14})));
    EXPECT_EQ(Cell({15, 14}), bcAlfal);
    EXPECT_EQ(Cell({13, 15}), bcGrey);   // under the wall, as it was
    EXPECT_EQ(Document().Attribute(1, LevelAttribute::ShotCount), 2);   // Ctrl raised 1 to 2
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_EQ(Document().Attribute(1, LevelAttribute::ShotCount), 1);

    // A line released beyond the level's cells ends at the nearest editable cell.
    Choose("toolLine");
    PressOnPlayfield(CellX(5), CellY(2), Qt::LeftButton, Qt::ShiftModifier);
    ReleaseOnPlayfield(2, 2);   // the top-left corner of the frame
    EXPECT_EQ(ChangedCells(), Cells(LineCells({2, 5}, {0, 1})));
    EXPECT_EQ(Cell({0, 1}), bcGrey);

    // The right button erases; a press on an outer column starts nothing.
    Drag({0, 1}, {2, 5}, Qt::RightButton);
    EXPECT_TRUE(ChangedCells().empty());
    const int steps = History().count();
    Drag({4, 0}, {4, 6});
    Drag({4, 15}, {4, 6});
    EXPECT_TRUE(ChangedCells().empty());
    EXPECT_EQ(History().count(), steps);
}

TEST_F(ToolsTest, EscWhileAShapeIsHeldCancelsItAndChangesNothing)
{
    Choose("toolFilledRectangle");
    const QImage before = window->Playfield().Picture();
    PressOnPlayfield(CellX(2), CellY(2));
    MoveOnPlayfield(CellX(6), CellY(5), Qt::LeftButton);
    EXPECT_EQ(FindPart<ToolBox>(window, "tools")->Active().Preview().size(), 20u);
    EXPECT_TRUE(ToolText().contains(QStringLiteral("5 × 4 cells"))) << ToolText().toStdString();
    // The preview is drawn over the picture, never into it.
    EXPECT_EQ(window->Playfield().Picture(), before);

    window->eLevelNumber->setFocus();
    QTest::keyClick(window->eLevelNumber, Qt::Key_Escape);
    EXPECT_FALSE(FindPart<ToolBox>(window, "tools")->Active().IsHeld());
    EXPECT_TRUE(FindPart<ToolBox>(window, "tools")->Active().Preview().empty());
    ReleaseOnPlayfield(CellX(6), CellY(5));
    EXPECT_TRUE(ChangedCells().empty());
    EXPECT_EQ(History().count(), 0);
    EXPECT_EQ(window->eLevelNumber->text(), "1");
    EXPECT_FALSE(ToolText().contains("cells")) << ToolText().toStdString();   // the presses again
}

TEST_F(ToolsTest, MirrorDrawingPutsEachBrickIntoItsMirrorCellTooAndIsRemembered)
{
    FindPart<QAction>(window, "MirrorDrawing1")->trigger();
    EXPECT_TRUE(EditorSettings().value("tools/mirrorDrawing").toBool());

    // A brush stroke over columns 2 to 4 of row 3: also columns 11 to 13.
    Drag({3, 2}, {3, 4});
    EXPECT_EQ(ChangedCells(), (std::set<GridCell>{{3, 2}, {3, 3}, {3, 4}, {3, 11}, {3, 12}, {3, 13}}));
    EXPECT_EQ(History().count(), 1);
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(ChangedCells().empty());

    // A grey line to the centre line, mirrored into a whole row, and a flood fill of the region below it.
    Choose("toolLine");
    Drag({5, 1}, {5, 7}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(ChangedCells(), Cells(FilledRectangleCells({5, 1}, {5, 14})));
    Choose("toolFloodFill");
    PressOnPlayfield(CellX(7), CellY(6), Qt::LeftButton, Qt::ControlModifier);
    ReleaseOnPlayfield(CellX(7), CellY(6));
    EXPECT_EQ(Cell({6, 7}), bcAlfal);
    EXPECT_EQ(Cell({15, 14}), bcAlfal);
    EXPECT_EQ(Cell({4, 3}), bcEmpty);   // above the line, another region
    EXPECT_EQ(ChangedCells().size(), 14u + 140u);
    EXPECT_EQ(History().undoText(), "Flood fill");

    // Off again: one cell only; a window made anew starts with the toggle as it was left.
    FindPart<QAction>(window, "MirrorDrawing1")->trigger();
    EXPECT_FALSE(FindPart<QAction>(window, "MirrorDrawing1")->isChecked());
    FindPart<QAction>(window, "MirrorDrawing1")->trigger();
    window.reset();
    Start();
    EXPECT_TRUE(FindPart<QAction>(window, "MirrorDrawing1")->isChecked());
}

// Mirror top-bottom puts a brick into row 15 - r too, shows its centre line and is remembered on its
// own; with Mirror drawing on as well a brick goes into four cells.
TEST_F(ToolsTest, MirrorTopBottomPutsEachBrickIntoItsRowMirrorAndWithMirrorDrawingIntoFourCells)
{
    EXPECT_EQ(FindPart<QAction>(window, "MirrorTopBottom1")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_M));
    const QPoint onTheLine(CellX(3), (GridRows / 2 + 3) * 16);
    const auto lineShown = [&] {
        const QRgb pixel = window->imgScreen->grab().toImage().pixel(onTheLine);
        return pixel == qRgb(255, 0, 255) || pixel == qRgb(255, 255, 255);
    };
    EXPECT_FALSE(lineShown());
    FindPart<QAction>(window, "MirrorTopBottom1")->trigger();
    EXPECT_TRUE(lineShown());
    EXPECT_TRUE(EditorSettings().value("tools/mirrorTopBottom").toBool());
    EXPECT_FALSE(EditorSettings().value("tools/mirrorDrawing").toBool());

    Drag({2, 3}, {3, 3});
    EXPECT_EQ(ChangedCells(), (std::set<GridCell>{{2, 3}, {3, 3}, {12, 3}, {13, 3}}));
    EXPECT_EQ(History().count(), 1);
    FindPart<QAction>(window, "Undo1")->trigger();

    FindPart<QAction>(window, "MirrorDrawing1")->trigger();
    PressOnPlayfield(CellX(1), CellY(0), Qt::LeftButton, Qt::ShiftModifier);
    ReleaseOnPlayfield(CellX(1), CellY(0));
    EXPECT_EQ(ChangedCells(), (std::set<GridCell>{{0, 1}, {0, 14}, {15, 1}, {15, 14}}));
    EXPECT_EQ(Cell({15, 14}), bcGrey);
    FindPart<QAction>(window, "Undo1")->trigger();

    // Each toggle by itself: Mirror drawing off leaves the rows mirrored; a window made anew starts so.
    FindPart<QAction>(window, "MirrorDrawing1")->trigger();
    window.reset();
    Start();
    EXPECT_TRUE(FindPart<QAction>(window, "MirrorTopBottom1")->isChecked());
    EXPECT_FALSE(FindPart<QAction>(window, "MirrorDrawing1")->isChecked());
    EXPECT_TRUE(lineShown());
    FindPart<QAction>(window, "MirrorTopBottom1")->trigger();
    EXPECT_FALSE(lineShown());
    EXPECT_FALSE(EditorSettings().value("tools/mirrorTopBottom").toBool());
}

} // namespace
} // namespace zq::test
