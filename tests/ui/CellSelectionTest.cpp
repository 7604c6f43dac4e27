// The selected cells: moving them by keys, putting them down, Delete, Select all, their clipboard, and
// the transforms of the Edit menu, each one step of the history, with the outer columns left alone.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "editing/CellSelection.h"
#include "level/CellBlock.h"
#include "level/CellsText.h"
#include "ui/EditorSettings.h"
#include "ui/HistoryView.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/StatusLine.h"
#include "ui/tools/ToolBox.h"
#include "view/Playfield.h"

namespace zq::test {
namespace {

constexpr int Level = 4;

class CellSelectionTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
        Document().SetCurrentLevel(Level);
        // Every cell of the level differs from its neighbours in a way a wrong move or flip shows.
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                Document().SetCell(Level, row, column, static_cast<BrickCode>((row * 5 + column * 3 + row * column) % 4));
        History().clear();
        // Keys go where a user's keys go with the focus on a panel button.
        window->btnFirst->setFocus();
    }

    QUndoStack& History() { return window->Session().History(); }
    CellSelection& Selection() { return window->Session().Selection(); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    BrickCode Cell(int row, int column) const { return Levels().LevelGrids[CellIndex(Level, row, column)]; }

    // The playfield shows the level as the level set holds it.
    void ExpectShown()
    {
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                ASSERT_EQ(ShownGridTile(row, column), TileForCell(Cell(row, column), row))
                    << "row " << row << " column " << column;
    }
};

TEST_F(CellSelectionTest, TransformsActOnTheSelectionOrTheEditableAreaAsOneStepEach)
{
    const CellRegion selected{2, 3, 6, 8};
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool withSelection;
        std::function<void(LevelSet&)> expected;
    } cases[] = {
        {"Flip horizontally", Qt::Key_X, {}, false, [](LevelSet& l) { FlipHorizontally(l, Level, EditableArea); }},
        {"Flip vertically", Qt::Key_Y, {}, false, [](LevelSet& l) { FlipVertically(l, Level, EditableArea); }},
        {"Flip horizontally", Qt::Key_X, {}, true, [&](LevelSet& l) { FlipHorizontally(l, Level, selected); }},
        {"Flip vertically", Qt::Key_Y, {}, true, [&](LevelSet& l) { FlipVertically(l, Level, selected); }},
        {"Shift up", Qt::Key_Up, Qt::AltModifier, false, [](LevelSet& l) { ShiftEditableCells(l, Level, ShiftDirection::Up); }},
        {"Shift down", Qt::Key_Down, Qt::AltModifier, false, [](LevelSet& l) { ShiftEditableCells(l, Level, ShiftDirection::Down); }},
        {"Shift left", Qt::Key_Left, Qt::AltModifier, false, [](LevelSet& l) { ShiftEditableCells(l, Level, ShiftDirection::Left); }},
        // The shifts take the whole level also while cells are selected.
        {"Shift right", Qt::Key_Right, Qt::AltModifier, true, [](LevelSet& l) { ShiftEditableCells(l, Level, ShiftDirection::Right); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.withSelection ? " with cells selected" : ""));
        if (c.withSelection)
            Selection().Select(selected);
        else
            Selection().Clear();
        History().clear();
        const LevelSet before = Levels();
        LevelSet expected = before;
        c.expected(expected);
        ASSERT_FALSE(expected == before);
        Key(c.key, c.modifiers);
        EXPECT_TRUE(Levels() == expected);
        ExpectShown();
        for (int row = 0; row < GridRows; ++row) {
            EXPECT_EQ(Cell(row, 0), before.LevelGrids[CellIndex(Level, row, 0)]);
            EXPECT_EQ(Cell(row, 15), before.LevelGrids[CellIndex(Level, row, 15)]);
        }
        EXPECT_EQ(History().count(), 1);
        EXPECT_EQ(History().undoText(), QString::fromLatin1(c.what));
        FindPart<QAction>(window, "Undo1")->trigger();
        EXPECT_TRUE(Levels() == before);
        FindPart<QAction>(window, "Redo1")->trigger();
        EXPECT_TRUE(Levels() == expected);
        ExpectShown();
    }
}

TEST_F(CellSelectionTest, ArrowKeysMoveFloatingCellsThatArePutDownAsOneStep)
{
    const LevelSet before = Levels();
    const CellRegion origin{2, 3, 3, 5};
    const CellBlock block = CopyCells(before, Level, origin);
    Selection().Select(origin);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    const CellRegion moved{5, 4, 6, 6};
    EXPECT_EQ(Selection().Region(), moved);
    EXPECT_TRUE(Selection().IsFloating());
    EXPECT_EQ(CopyCells(Levels(), Level, moved), block);
    // The row the cells passed over keeps its bricks; the place they left is empty.
    EXPECT_EQ(CopyCells(Levels(), Level, {4, 1, 4, 14}), CopyCells(before, Level, {4, 1, 4, 14}));
    EXPECT_EQ(CopyCells(Levels(), Level, origin), (CellBlock{2, 3, std::vector<BrickCode>(6, bcEmpty)}));
    ExpectShown();

    // Past the editable columns: refused, nothing changes.
    const LevelSet floating = Levels();
    for (int i = 0; i < 8; ++i)
        Key(Qt::Key_Right);
    EXPECT_EQ(Selection().Region(), (CellRegion{5, 12, 6, 14}));
    Key(Qt::Key_Right);
    EXPECT_EQ(Selection().Region(), (CellRegion{5, 12, 6, 14}));
    for (int i = 0; i < 8; ++i)
        Key(Qt::Key_Left);
    EXPECT_TRUE(Levels() == floating);

    Key(Qt::Key_Escape);
    EXPECT_TRUE(Selection().IsEmpty());
    EXPECT_TRUE(Levels() == floating);
    EXPECT_EQ(History().count(), 1);
    EXPECT_EQ(History().undoText(), "Move cells");
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(Levels() == before);
    ExpectShown();
    FindPart<QAction>(window, "Redo1")->trigger();
    EXPECT_TRUE(Levels() == floating);

    // A move that comes back to where it began is no step.
    History().clear();
    Selection().Select(origin);
    Key(Qt::Key_Up);
    Key(Qt::Key_Down);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Levels() == floating);
    EXPECT_EQ(History().count(), 0);
}

TEST_F(CellSelectionTest, AnotherChangeOfTheCellsPutsTheMovedCellsDown)
{
    Selection().Select({0, 1, 1, 2});
    Key(Qt::Key_Down);
    QTest::mouseClick(window->btnFill, Qt::LeftButton, Qt::ShiftModifier);   // not over the selection
    EXPECT_FALSE(Selection().IsFloating());
    EXPECT_EQ(Selection().Region(), (CellRegion{1, 1, 2, 2}));
    window->btnFirst->setFocus();
    Key(Qt::Key_Down);
    EXPECT_EQ(History().count(), 3);   // the move, the fill and a move of its own
    // Another level: the selection is gone.
    Click(window->btnNextLevel);
    EXPECT_TRUE(Selection().IsEmpty());
}

// Undo, Redo and a step chosen in the History panel bring back other cells than the floating ones: they
// put the moved cells down and clear the selection, so that no frame is left over cells that are not the
// ones it was drawn around and an arrow key afterwards moves nothing (and keeps what Redo would do).
TEST_F(CellSelectionTest, UndoRedoAndTheHistoryClearAFloatingSelection)
{
    const LevelSet before = Levels();
    const struct {
        const char* what;
        std::function<void()> act;
        bool moved;   // the level as the move left it, else as it was before the move
    } cases[] = {
        {"Undo", [&] { Key(Qt::Key_Z, Qt::ControlModifier); }, false},
        {"Undo, Redo", [&] {
             Key(Qt::Key_Z, Qt::ControlModifier);
             window->btnFirst->setFocus();
             Key(Qt::Key_Y, Qt::ControlModifier);
         }, true},
        {"a History click", [&] {
             FindPart<QAction>(window, "History1")->trigger();
             ASSERT_NE(window->findChild<HistoryView*>(QStringLiteral("historyView")), nullptr);
             FindPart<HistoryView>(window, "historyView")->selectRow(0);
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Document().RestoreLevels({LevelSnapshot::Take(before, Level)});
        History().clear();
        Selection().Select({3, 3, 6, 6});
        Key(Qt::Key_Down);
        Key(Qt::Key_Right);
        ASSERT_TRUE(Selection().IsFloating());
        const LevelSet moved = Levels();

        c.act();
        EXPECT_FALSE(Selection().IsFloating());
        EXPECT_TRUE(Selection().IsEmpty());
        EXPECT_FALSE(FindPart<QAction>(window, "MoveCellsRight1")->isEnabled());
        EXPECT_TRUE(Levels() == (c.moved ? moved : before));
        ExpectShown();
        window->btnFirst->setFocus();
        Key(Qt::Key_Right);
        EXPECT_TRUE(Levels() == (c.moved ? moved : before));
        EXPECT_EQ(History().count(), 1);
        EXPECT_EQ(History().canRedo(), !c.moved);
        if (window->findChild<HistoryView*>(QStringLiteral("historyView")) != nullptr)
            FindPart<QAction>(window, "History1")->trigger();
    }
}

TEST_F(CellSelectionTest, SelectAllAndDeleteEmptyEveryEditableCellOnly)
{
    const LevelSet before = Levels();
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selection().Region(), EditableArea);
    Key(Qt::Key_Delete);
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            ASSERT_EQ(Cell(row, column), Contains(EditableArea, {row, column}) ? bcEmpty
                                                                              : before.LevelGrids[CellIndex(Level, row, column)]);
    ExpectShown();
    EXPECT_EQ(History().undoText(), "Delete cells");
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(Levels() == before);
}

TEST_F(CellSelectionTest, TextFieldsKeepTheirKeysAndTheLevelsPanelOnlyItsOwn)
{
    const LevelSet before = Levels();
    Selection().Select({3, 3, 4, 4});
    window->eLevelNumber->setFocus();
    window->eLevelNumber->setText(QStringLiteral("4"));
    Key(Qt::Key_X);
    Key(Qt::Key_Left);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window->eLevelNumber->text(), "4x");
    EXPECT_EQ(window->eLevelNumber->selectedText(), "4x");
    EXPECT_EQ(Selection().Region(), (CellRegion{3, 3, 4, 4}));
    window->eLevelNumber->setText(QStringLiteral("4"));

    // The Levels panel keeps only its own keys (the arrows, Delete): the keys of the cells act on the
    // cells from there, and Esc puts down and deselects as Edit, Deselect does.
    FindPart<TLevelOverview>(window, "levelOverview")->setFocus();
    Key(Qt::Key_Y);
    Key(Qt::Key_Y);
    EXPECT_EQ(Selection().Region(), (CellRegion{3, 3, 4, 4}));
    EXPECT_TRUE(Levels() == before);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Selection().Region().has_value());
    EXPECT_FALSE(FindPart<QAction>(window, "Deselect1")->isEnabled());
}

TEST_F(CellSelectionTest, CutCopyAndPasteTakeCellsWhileCellsAreSelected)
{
    const LevelSet before = Levels();
    EXPECT_EQ(FindPart<QAction>(window, "CopyLevel1")->text(), "&Copy level");
    const CellRegion origin{1, 2, 3, 5};
    Selection().Select(origin);
    EXPECT_EQ(FindPart<QAction>(window, "CopyLevel1")->text(), "&Copy cells");
    EXPECT_EQ(FindPart<QAction>(window, "CutLevel1")->text(), "Cu&t cells");
    Key(Qt::Key_C, Qt::ControlModifier);
    const CellBlock block = CopyCells(before, Level, origin);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), WriteCellsText(block));
    EXPECT_EQ(FindPart<QAction>(window, "PasteLevel1")->text(), "&Paste cells");

    // Pasted at the selection's top-left cell, and selected.
    Selection().Select({8, 9, 8, 9});
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Selection().Region(), (CellRegion{8, 9, 10, 12}));
    EXPECT_EQ(CopyCells(Levels(), Level, {8, 9, 10, 12}), block);
    EXPECT_EQ(History().undoText(), "Paste cells");
    // Without a selection, where they were copied from; near the edge, moved in so that all of them fit.
    Key(Qt::Key_Escape);
    EXPECT_EQ(FindPart<QAction>(window, "CopyLevel1")->text(), "&Copy level");
    Selection().Select({1, 2, 3, 5});
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(CopyCells(Levels(), Level, origin), (CellBlock{3, 4, std::vector<BrickCode>(12, bcEmpty)}));
    EXPECT_EQ(History().undoText(), "Cut cells");
    Key(Qt::Key_Escape);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(CopyCells(Levels(), Level, origin), block);
    Selection().Select({14, 13, 14, 13});
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Selection().Region(), (CellRegion{13, 11, 15, 14}));

    // Text from a text editor, with a mistake: told with its line, and nothing changes.
    Key(Qt::Key_Escape);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(FindPart<QAction>(window, "PasteLevel1")->text(), "&Paste level");
    QApplication::clipboard()->setText(QStringLiteral("oo#\n#A.\n"));
    emit FindPart<QMenu>(window, "Edit1")->aboutToShow();   // another program's text is looked at as the menu opens
    EXPECT_EQ(FindPart<QAction>(window, "PasteLevel1")->text(), "&Paste cells");
    Selection().Select({0, 1, 0, 1});
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(CopyCells(Levels(), Level, {0, 1, 1, 3}), (CellBlock{2, 3, {bcColoured, bcColoured, bcGrey, bcGrey, bcAlfal, bcEmpty}}));
    const LevelSet pasted = Levels();
    QApplication::clipboard()->setText(QStringLiteral("oo#\n#a.\n"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(Levels() == pasted);
    ASSERT_FALSE(MessageTexts().empty());
    EXPECT_EQ(MessageTexts().back(),
              "The clipboard holds no cells to paste: line 2: \"a\" in row 2 is no brick; bricks are . (empty), "
              "# (grey), o (coloured) and A (alfal)");
}

// With Edit, Transparent empty cells on (key T), a moved or pasted block's empty cells leave the bricks
// under them; a move still empties its old place. Switched while cells float, they are set down anew.
TEST_F(CellSelectionTest, TransparentEmptyCellsKeepTheBricksUnderAMovedOrPastedBlock)
{
    const auto floating = [this] { return FindPart<StatusLine>(window, "statusLine")->floatingLabel->text(); };
    const struct {
        int row, column;
        BrickCode code;
    } cells[] = {{1, 2, bcColoured}, {1, 3, bcEmpty}, {2, 2, bcEmpty}, {2, 3, bcGrey},
                 {1, 5, bcAlfal}, {1, 6, bcAlfal}, {2, 5, bcAlfal}, {2, 6, bcAlfal},
                 {5, 6, bcAlfal}, {6, 5, bcAlfal}};
    for (const auto& cell : cells)
        Document().SetCell(Level, cell.row, cell.column, cell.code);
    History().clear();
    EXPECT_FALSE(FindPart<QAction>(window, "TransparentEmptyCells1")->isChecked());
    Key(Qt::Key_T);
    EXPECT_TRUE(FindPart<QAction>(window, "TransparentEmptyCells1")->isChecked());
    EXPECT_TRUE(EditorSettings().value("edit/transparentEmptyCells").toBool());

    Selection().Select({1, 2, 2, 3});
    EXPECT_EQ(floating(), "");
    for (int step = 0; step < 3; ++step)
        Key(Qt::Key_Right);
    EXPECT_EQ(CopyCells(Levels(), Level, {1, 5, 2, 6}), (CellBlock{2, 2, {bcColoured, bcAlfal, bcAlfal, bcGrey}}));
    EXPECT_EQ(CopyCells(Levels(), Level, {1, 2, 2, 3}), (CellBlock{2, 2, std::vector<BrickCode>(4, bcEmpty)}));
    EXPECT_EQ(floating(), "Moved cells: empty ones transparent");
    ExpectShown();
    Key(Qt::Key_T);
    EXPECT_EQ(CopyCells(Levels(), Level, {1, 5, 2, 6}), (CellBlock{2, 2, {bcColoured, bcEmpty, bcEmpty, bcGrey}}));
    EXPECT_EQ(floating(), "Moved cells: empty ones opaque");
    Key(Qt::Key_T);
    Key(Qt::Key_Escape);
    EXPECT_EQ(floating(), "");
    EXPECT_EQ(History().count(), 1);
    EXPECT_EQ(CopyCells(Levels(), Level, {1, 5, 2, 6}), (CellBlock{2, 2, {bcColoured, bcAlfal, bcAlfal, bcGrey}}));

    QApplication::clipboard()->setText(QStringLiteral("o.\n.#\n"));
    Selection().Select({5, 5, 5, 5});
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(CopyCells(Levels(), Level, {5, 5, 6, 6}), (CellBlock{2, 2, {bcColoured, bcAlfal, bcAlfal, bcGrey}}));

    window.reset();
    Start();
    EXPECT_TRUE(FindPart<QAction>(window, "TransparentEmptyCells1")->isChecked());
    EXPECT_TRUE(window->Session().Selection().TransparentEmptyCells());
}

// The Select tool with the mouse: a drag spans the selection, a drag inside it moves its cells, a press
// outside it puts them down; Esc during a drag changes nothing; another tool clears the selection.
TEST_F(CellSelectionTest, TheSelectToolSpansAndMovesTheSelectionWithTheMouse)
{
    const LevelSet before = Levels();
    FindPart<ToolBox>(window, "tools")->Choose(*FindPart<ToolBox>(window, "tools")->ToolNamed(QStringLiteral("toolSelect")));
    // A span that ends over the side wall stops at the last editable column.
    PressOnPlayfield(CellX(3), CellY(2));
    MoveOnPlayfield(CellX(5), CellY(3), Qt::LeftButton);
    EXPECT_TRUE(Selection().IsEmpty());
    MoveOnPlayfield(CellX(15), CellY(4), Qt::LeftButton);
    ReleaseOnPlayfield(CellX(15), CellY(4));
    EXPECT_EQ(Selection().Region(), (CellRegion{2, 3, 4, 14}));
    EXPECT_TRUE(Levels() == before);
    EXPECT_EQ(History().count(), 0);

    // Esc while a span is held selects nothing.
    PressOnPlayfield(CellX(1), CellY(8));
    MoveOnPlayfield(CellX(2), CellY(9), Qt::LeftButton);
    Key(Qt::Key_Escape);
    ReleaseOnPlayfield(CellX(2), CellY(9));
    EXPECT_TRUE(Selection().IsEmpty());

    // A drag inside the selection moves its cells; past the edge they stop at it.
    Selection().Select({2, 3, 3, 5});
    const CellBlock block = CopyCells(before, Level, {2, 3, 3, 5});
    PressOnPlayfield(CellX(4), CellY(3));
    MoveOnPlayfield(CellX(5), CellY(5), Qt::LeftButton);
    EXPECT_EQ(Selection().Region(), (CellRegion{4, 4, 5, 6}));
    MoveOnPlayfield(CellX(5), CellY(15), Qt::LeftButton);
    EXPECT_EQ(Selection().Region(), (CellRegion{14, 4, 15, 6}));
    MoveOnPlayfield(CellX(4), CellY(7), Qt::LeftButton);
    ReleaseOnPlayfield(CellX(4), CellY(7));
    const CellRegion moved{6, 3, 7, 5};
    EXPECT_EQ(Selection().Region(), moved);
    // Passed over: rows 4 and 5 keep their bricks.
    EXPECT_EQ(CopyCells(Levels(), Level, {4, 1, 5, 14}), CopyCells(before, Level, {4, 1, 5, 14}));
    ExpectShown();

    // Esc during a second drag takes the cells back to where that drag picked them up.
    const LevelSet afterFirstDrag = Levels();
    PressOnPlayfield(CellX(4), CellY(6));
    MoveOnPlayfield(CellX(9), CellY(10), Qt::LeftButton);
    Key(Qt::Key_Escape);
    ReleaseOnPlayfield(CellX(9), CellY(10));
    EXPECT_EQ(Selection().Region(), moved);
    EXPECT_TRUE(Levels() == afterFirstDrag);

    // A press outside puts them down: one step for the whole move.
    PressOnPlayfield(CellX(12), CellY(12));
    ReleaseOnPlayfield(CellX(12), CellY(12));
    EXPECT_TRUE(Selection().IsEmpty());
    EXPECT_EQ(CopyCells(Levels(), Level, moved), block);
    EXPECT_EQ(CopyCells(Levels(), Level, {2, 3, 3, 5}), (CellBlock{2, 3, std::vector<BrickCode>(6, bcEmpty)}));
    EXPECT_EQ(History().count(), 1);
    EXPECT_EQ(History().undoText(), "Move cells");
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(Levels() == before);
    FindPart<QAction>(window, "Redo1")->trigger();
    EXPECT_TRUE(Levels() == afterFirstDrag);

    // Another tool clears the selection.
    Selection().Select({0, 1, 0, 1});
    FindPart<ToolBox>(window, "tools")->Choose(*FindPart<ToolBox>(window, "tools")->ToolNamed(QStringLiteral("toolBrush")));
    EXPECT_TRUE(Selection().IsEmpty());
}

} // namespace
} // namespace zq::test
