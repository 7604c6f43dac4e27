// Undo and redo of every kind of change a user makes to the level set, from the Edit menu and by keys.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "editing/CellSelection.h"
#include "level/LevelSet.h"
#include "level/LevelTextWriter.h"
#include "ui/tools/ToolBox.h"
#include "view/Playfield.h"

namespace zq::test {
namespace {

// Makes changes through the real widgets and the playfield, then compares whole copies of the
// level set taken before and after with what undo and redo bring back. Writes made straight to the
// document add no step to the history, so the tests use them to prepare a level; user actions do
// add steps. The history belongs to the window's session and lasts through a test, so a test that
// counts steps relies on the order of its actions or clears the history first. ExpectLevelShown
// then checks that the window shows what the level set holds.
class UndoTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
    }

    // Changing the current level is no step: after going from level 9 to 20, the first undo still
    // takes back the change on 9.
    void GoToLevel(int level)
    {
        Document().SetCurrentLevel(level);
    }

    // Takes row before column, while the playfield helpers take x before y, hence the swap below.
    // The modifiers go with the press only.
    void PressAndRelease(int gridRow, int gridColumn, Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers modifiers = {})
    {
        PressOnPlayfield(CellX(gridColumn), CellY(gridRow), button, modifiers);
        ReleaseOnPlayfield(CellX(gridColumn), CellY(gridRow), button);
    }

    // The key goes to whatever widget has the focus, so the caller must have set it. A failed
    // assertion here leaves only this helper, not the test that called it.
    void CtrlKey(Qt::Key key, Qt::KeyboardModifiers more = {})
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, Qt::ControlModifier | more);
    }

    // The panel and the playfield show level as the level set holds it.
    void ExpectLevelShown(int level)
    {
        EXPECT_EQ(CurrentLevel(), level);
        EXPECT_EQ(window->eLevelNumber->text(), QString::number(level));
        // Levels count from 1 and the arrays from 0, so level 5 is read at index 4.
        EXPECT_EQ(window->eLevelName->text(), QString::fromLatin1(Levels().LevelNames[level - 1]));
        EXPECT_EQ(window->cbBonus->currentText(), ItemText(BonusItems[Levels().BonusTypes[level - 1]]));
        EXPECT_EQ(window->cbTuzkerek->currentText(), ItemText(ObjectItems[Levels().ObjectTypes[level - 1]]));
        // Two shifts by one: the level to its index, and the shot count, which starts at 1, to its
        // item. A count of 1 is item 0, shown as 1 X.
        EXPECT_EQ(window->cbRepeat->currentText(), ItemText(ShotItems[Levels().ShotCounts[level - 1] - 1]));
        // Only the editable columns are compared, as the side walls cover the outer ones. The
        // assertion ends the check at the first wrong tile.
        for (int row = 0; row < GridRows; ++row)
            for (int column = FirstEditableColumn; column <= LastEditableColumn; ++column)
                ASSERT_EQ(ShownGridTile(row, column),
                          TileForCell(Levels().LevelGrids[CellIndex(level, row, column)], row))
                    << "grid row " << row << ", column " << column;
    }

    // Picks the item after the one stored, so that the pick changes the level.
    void PickOther(QComboBox* box, int storedIndex) { PickItem(box, box->itemText((storedIndex + 1) % 4)); }

    QUndoStack& History() { return window->Session().History(); }

    // Empties cells of the current level directly, so that a press there changes them.
    void EmptyCells(int gridRow, int firstColumn, int lastColumn)
    {
        // The last column is included, so the same number twice empties one cell.
        for (int column = firstColumn; column <= lastColumn; ++column)
            Document().SetCell(CurrentLevel(), gridRow, column, bcEmpty);
        window->ShowLevel();
    }
};

// One row of the table below: prepare runs before the history is cleared, act after it, so that
// only act can account for the step counted.
struct Change {
    const char* what;
    // Makes the level ready for the change without a step of its own (the level set written directly).
    std::function<void(int level)> prepare;
    // Takes no level because it works through the window, on the current one. The level must have
    // been made current before.
    std::function<void()> act;
};

TEST_F(UndoTest, EachKindOfChangeIsOneStepThatUndoAndRedoShowOnItsOwnLevel)
{
    constexpr int level = 5;
    const std::vector<Change> changes{
        {"a left press",
         [this](int l) { Document().SetCell(l, 2, 3, bcEmpty); },
         [this] { PressAndRelease(2, 3); }},
        {"a left press with Ctrl on a level of one shot",
         [this](int l) {
             Document().SetAttribute(l, LevelAttribute::ShotCount, 1);
             Document().SetCell(l, 4, 6, bcEmpty);
         },
         [this] { PressAndRelease(4, 6, Qt::LeftButton, Qt::ControlModifier); }},
        {"a right press on a brick",
         [this](int l) { Document().SetCell(l, 7, 7, bcGrey); },
         [this] { PressAndRelease(7, 7, Qt::RightButton); }},
        {"Fill with Shift", [](int) {},
         [this] { QTest::mouseClick(window->btnFill, Qt::LeftButton, Qt::ShiftModifier); }},
        {"Empty",
         [this](int l) { Document().SetCell(l, 0, 1, bcAlfal); },
         [this] { Click(window->bntEmpty); }},
        {"a name entry",
         [](int) {},
         [this] {
             Click(window->btnChangeName);
             QTest::keyClicks(window->eLevelName, QStringLiteral("qz"));
             PressTab();
         }},
        {"a bonus type picked", [](int) {},
         [this] { PickOther(window->cbBonus, Levels().BonusTypes[level - 1]); }},
        {"an object type picked", [](int) {},
         [this] { PickOther(window->cbTuzkerek, Levels().ObjectTypes[level - 1]); }},
        {"a shot count picked", [](int) {},
         [this] { PickOther(window->cbRepeat, Levels().ShotCounts[level - 1] - 1); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.prepare(level);
        GoToLevel(level);
        History().clear();
        const LevelSet before = Levels();
        change.act();
        const LevelSet after = Levels();
        ASSERT_FALSE(after == before);
        EXPECT_EQ(History().count(), 1);
        EXPECT_TRUE(FindPart<QAction>(window, "Undo1")->isEnabled());
        EXPECT_FALSE(FindPart<QAction>(window, "Redo1")->isEnabled());

        Click(window->btnLast);
        FindPart<QAction>(window, "Undo1")->trigger();
        EXPECT_TRUE(Levels() == before);
        ExpectLevelShown(level);
        EXPECT_FALSE(FindPart<QAction>(window, "Undo1")->isEnabled());
        EXPECT_TRUE(FindPart<QAction>(window, "Redo1")->isEnabled());

        Click(window->btnFirst);
        FindPart<QAction>(window, "Redo1")->trigger();
        EXPECT_TRUE(Levels() == after);
        ExpectLevelShown(level);
        EXPECT_TRUE(FindPart<QAction>(window, "Undo1")->isEnabled());
        EXPECT_FALSE(FindPart<QAction>(window, "Redo1")->isEnabled());
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(UndoTest, StepsOnSeveralLevelsAreUndoneInTurnEachOnItsLevel)
{
    GoToLevel(2);
    QTest::mouseClick(window->btnFill, Qt::LeftButton);
    const LevelSet afterFill = Levels();
    GoToLevel(9);
    Click(window->bntEmpty);
    GoToLevel(20);

    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(Levels() == afterFill);
    ExpectLevelShown(9);
    FindPart<QAction>(window, "Undo1")->trigger();
    ExpectLevelShown(2);
    EXPECT_FALSE(FindPart<QAction>(window, "Undo1")->isEnabled());
    FindPart<QAction>(window, "Redo1")->trigger();
    EXPECT_TRUE(Levels() == afterFill);
    ExpectLevelShown(2);
}

TEST_F(UndoTest, TheLivesCheckBoxIsUndoneWithoutChangingTheLevel)
{
    const bool was = window->cbOrokElet->isChecked();
    Click(window->cbOrokElet);
    ASSERT_EQ(window->cbOrokElet->isChecked(), !was);
    GoToLevel(7);
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_EQ(window->cbOrokElet->isChecked(), was);
    EXPECT_EQ(CurrentLevel(), 7);
    FindPart<QAction>(window, "Redo1")->trigger();
    EXPECT_EQ(window->cbOrokElet->isChecked(), !was);
    EXPECT_EQ(CurrentLevel(), 7);
}

TEST_F(UndoTest, AStrokeIsOneStepWithTheShotCountItRaised)
{
    Document().SetAttribute(1, LevelAttribute::ShotCount, 1);
    EmptyCells(15, 2, 6);
    EmptyCells(14, 2, 3);
    const LevelSet before = Levels();
    PressOnPlayfield(CellX(2), CellY(15), Qt::LeftButton, Qt::ControlModifier);
    for (int column = 3; column <= 6; ++column)
        MoveOnPlayfield(CellX(column), CellY(15), Qt::LeftButton, Qt::ControlModifier);
    ReleaseOnPlayfield(CellX(6), CellY(15));
    ASSERT_EQ(Levels().ShotCounts[0], 2);
    const LevelSet afterFirst = Levels();
    // A second stroke is a step of its own.
    PressOnPlayfield(CellX(2), CellY(14));
    MoveOnPlayfield(CellX(3), CellY(14), Qt::LeftButton);
    ReleaseOnPlayfield(CellX(3), CellY(14));
    EXPECT_EQ(History().count(), 2);

    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(Levels() == afterFirst);
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(Levels() == before);
    ExpectLevelShown(1);
    EXPECT_EQ(window->cbRepeat->currentText(), "1 X");
    FindPart<QAction>(window, "Redo1")->trigger();
    EXPECT_TRUE(Levels() == afterFirst);
}

TEST_F(UndoTest, UndoEndsAStrokeStillHeld)
{
    EmptyCells(15, 2, 4);
    const LevelSet before = Levels();
    PressOnPlayfield(CellX(2), CellY(15));
    MoveOnPlayfield(CellX(3), CellY(15), Qt::LeftButton);
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(Levels() == before);
    MoveOnPlayfield(CellX(4), CellY(15), Qt::LeftButton);
    ReleaseOnPlayfield(CellX(4), CellY(15));
    EXPECT_TRUE(Levels() == before);
    EXPECT_TRUE(FindPart<QAction>(window, "Redo1")->isEnabled());
}

// Ctrl+Z with the button still held ends the gesture and takes back what that gesture did, never a step
// before it: a brush stroke so far is undone as its one step; a line, a rectangle or a move of selected
// cells is cancelled as Esc cancels it.
TEST_F(UndoTest, CtrlZDuringADragEndsTheGestureAndUndoesNoEarlierStep)
{
    const struct {
        const char* tool;
        bool strokeUndone;   // the gesture had a step of its own, which Redo gives back
    } cases[] = {{"toolBrush", true}, {"toolLine", false}, {"toolRectangleOutline", false},
                 {"toolFilledRectangle", false}, {"toolSelect", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        const int level = CurrentLevel();
        for (int row = 2; row <= 14; ++row)
            for (int column = FirstEditableColumn; column <= LastEditableColumn; ++column)
                Document().SetCell(level, row, column, row < 7 ? bcColoured : bcEmpty);
        window->ShowLevel();
        EditorTool* const tool = FindPart<ToolBox>(window, "tools")->ToolNamed(QString::fromLatin1(c.tool));
        ASSERT_NE(tool, nullptr);
        FindPart<ToolBox>(window, "tools")->Choose(*tool);
        History().clear();
        window->Session().Edit(QStringLiteral("Earlier"), [level](LevelDocument& document) {
            document.SetCell(level, 14, 13, bcColoured);
        });
        const LevelSet earlier = Levels();
        if (std::string(c.tool) == "toolSelect")
            window->Session().Selection().Select({3, 3, 6, 6});
        PressOnPlayfield(CellX(4), CellY(4));
        MoveOnPlayfield(CellX(6), CellY(9), Qt::LeftButton);
        MoveOnPlayfield(CellX(9), CellY(12), Qt::LeftButton);
        ASSERT_TRUE(FindPart<ToolBox>(window, "tools")->Active().IsHeld());
        window->btnFirst->setFocus();
        CtrlKey(Qt::Key_Z);
        EXPECT_FALSE(FindPart<ToolBox>(window, "tools")->Active().IsHeld());
        MoveOnPlayfield(CellX(10), CellY(13), Qt::LeftButton);
        ReleaseOnPlayfield(CellX(10), CellY(13));
        EXPECT_TRUE(Levels() == earlier);
        EXPECT_EQ(History().count(), c.strokeUndone ? 2 : 1);
        EXPECT_EQ(History().index(), 1);
        EXPECT_EQ(History().undoText(), "Earlier");
        window->Session().Selection().Clear();
    }
}

TEST_F(UndoTest, ActionsThatChangeNothingLeaveNoStep)
{
    // Make the cells and values that the actions below meet already what the actions would set.
    Document().SetCell(1, 5, 5, bcEmpty);
    Document().SetCell(1, 6, 6, bcColoured);
    window->ShowLevel();
    PressAndRelease(5, 0);                               // on the side wall
    // The 8 is a height in pixels, not a row, and lies above the first row of the grid.
    PressOnPlayfield(CellX(5), 8);                       // on the top wall
    ReleaseOnPlayfield(CellX(5), 8);
    PressAndRelease(5, 5, Qt::RightButton);              // erasing an empty cell
    PressAndRelease(6, 6);                               // painting a coloured cell again
    PressAndRelease(6, 6, Qt::MiddleButton);
    // Ctrl with the right button does nothing, even on a cell that holds a brick.
    PressAndRelease(6, 6, Qt::RightButton, Qt::ControlModifier);
    // Picks the item already stored, so the value stays the same.
    PickItem(window->cbBonus, ItemText(BonusItems[Levels().BonusTypes[0]]));
    Click(window->btnChangeName);
    PressTab();                                          // the name left as it was
    Click(window->cbOrokElet);
    Click(window->cbOrokElet);
    // Unlike a stroke that returns to its start, two opposite clicks are not merged: both steps
    // stay, though the box ends as it began.
    EXPECT_EQ(History().count(), 2);                     // the two clicks of the check box
    History().clear();
    Click(window->bntEmpty);
    // The first click may change the level; the second finds it empty already and must add no
    // step.
    Click(window->bntEmpty);
    EXPECT_EQ(History().count(), 1);
    EXPECT_TRUE(messages.empty());
}

// A stroke that leaves its cells as they were (painted, then painted back with Shift on the way back)
// is no step: nothing to undo, and nothing unsaved.
TEST_F(UndoTest, AStrokeThatEndsWhereItBeganIsNoStep)
{
    // Next to the side wall, so that the way out and back passes no other cell of the grid.
    Document().SetCell(1, 4, 1, bcGrey);
    PressOnPlayfield(CellX(1), CellY(4));
    ASSERT_EQ(Levels().LevelGrids[CellIndex(1, 4, 1)], bcColoured);
    ASSERT_EQ(History().count(), 1);
    MoveOnPlayfield(CellX(0), CellY(4), Qt::LeftButton);   // over the side wall: out of the cell
    MoveOnPlayfield(CellX(1), CellY(4), Qt::LeftButton, Qt::ShiftModifier);
    ReleaseOnPlayfield(CellX(1), CellY(4));

    EXPECT_EQ(Levels().LevelGrids[CellIndex(1, 4, 1)], bcGrey);
    EXPECT_EQ(History().count(), 0);
    EXPECT_TRUE(History().isClean());
    EXPECT_FALSE(FindPart<QAction>(window, "Undo1")->isEnabled());
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(UndoTest, ALoadStartsAnEmptyHistory)
{
    EXPECT_EQ(History().count(), 0);
    EXPECT_FALSE(FindPart<QAction>(window, "Undo1")->isEnabled());
    EXPECT_FALSE(FindPart<QAction>(window, "Redo1")->isEnabled());
    Click(window->bntEmpty);
    QTest::mouseClick(window->btnFill, Qt::LeftButton);
    FindPart<QAction>(window, "Undo1")->trigger();
    ASSERT_TRUE(FindPart<QAction>(window, "Redo1")->isEnabled());
    {
        FileDialogAnswer answer(Type(QStringLiteral("ZELMO.PRG")));
        window->Open1->trigger();
    }
    EXPECT_EQ(History().count(), 0);
    EXPECT_FALSE(FindPart<QAction>(window, "Undo1")->isEnabled());
    EXPECT_FALSE(FindPart<QAction>(window, "Redo1")->isEnabled());
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(UndoTest, CtrlZInTheLevelNumberUndoesTheLevelEditUnlessTypingIsPending)
{
    ASSERT_EQ(QApplication::focusWidget(), window->eLevelNumber);
    EmptyCells(0, 1, 2);
    const LevelSet before = Levels();
    PressAndRelease(0, 1);
    PressAndRelease(0, 2);
    const LevelSet painted = Levels();
    // Pressing on the playfield must not take the focus from the number box, or the keys below
    // would not test that box.
    ASSERT_EQ(QApplication::focusWidget(), window->eLevelNumber);

    CtrlKey(Qt::Key_Z);
    CtrlKey(Qt::Key_Z);
    EXPECT_TRUE(Levels() == before);
    // Both redo keys are tried, one for each of the two presses undone above.
    CtrlKey(Qt::Key_Z, Qt::ShiftModifier);
    CtrlKey(Qt::Key_Y);
    EXPECT_TRUE(Levels() == painted);

    // Typing not confirmed yet is undone first, then the level edits.
    QTest::keyClicks(window->eLevelNumber, QStringLiteral("7"));
    ASSERT_NE(window->eLevelNumber->text(), "1");
    // How many undos the typed digit takes is left open, up to four. The loop stops as soon as the
    // box reads 1 again, because one more would reach the level edits.
    for (int presses = 0; presses < 4 && window->eLevelNumber->text() != "1"; ++presses) {
        CtrlKey(Qt::Key_Z);
        EXPECT_TRUE(Levels() == painted);
    }
    EXPECT_EQ(window->eLevelNumber->text(), "1");
    // The box is back at its confirmed number, so this same key now undoes a painted cell.
    CtrlKey(Qt::Key_Z);
    EXPECT_FALSE(Levels() == painted);
    EXPECT_TRUE(messages.empty());
}

// The clipboard keys follow the rule of Undo in the level-number box: they copy, cut and paste levels
// unless a number is being typed, which they then work on. In the name edit they work on the name.
TEST_F(UndoTest, ClipboardKeysInTheLevelNumberWorkOnLevelsUnlessTypingIsPending)
{
    QClipboard* clipboard = QApplication::clipboard();
    ASSERT_EQ(QApplication::focusWidget(), window->eLevelNumber);
    CtrlKey(Qt::Key_C);
    EXPECT_EQ(clipboard->text().toStdString(), WriteLevelPieces(Levels(), {1}));
    EXPECT_EQ(window->eLevelNumber->text(), "1");

    TypeLevelNumber(QStringLiteral("3"));
    // Return confirms the number, so no typing is pending and the paste below goes to level 3, not
    // into the box.
    QTest::keyClick(window->eLevelNumber, Qt::Key_Return);
    ASSERT_EQ(CurrentLevel(), 3);
    const std::string firstName = Levels().LevelNames[0];
    CtrlKey(Qt::Key_V);
    EXPECT_EQ(Levels().LevelNames[2], firstName);
    EXPECT_EQ(window->eLevelNumber->text(), "3");
    // Copied before the cut, because the clipboard must hold the level as it was and the cut
    // empties it, name included.
    const LevelSet pasted = Levels();
    CtrlKey(Qt::Key_X);
    EXPECT_EQ(Levels().LevelNames[2], "     ");
    EXPECT_EQ(clipboard->text().toStdString(), WriteLevelPieces(pasted, {3}));
    EXPECT_TRUE(messages.empty());

    // Typing pending: the keys work on the box's text and leave the levels alone.
    const LevelSet cut = Levels();
    // No Return follows, so the 12 counts as typing and the three clipboard keys work on it.
    TypeLevelNumber(QStringLiteral("12"));
    window->eLevelNumber->selectAll();
    CtrlKey(Qt::Key_C);
    EXPECT_EQ(clipboard->text(), "12");
    CtrlKey(Qt::Key_X);
    EXPECT_EQ(window->eLevelNumber->text(), "");
    CtrlKey(Qt::Key_V);
    EXPECT_EQ(window->eLevelNumber->text(), "12");
    EXPECT_TRUE(Levels() == cut);

    // Confirms the 12, which ends the pending typing before the focus moves to the name edit.
    QTest::keyClick(window->eLevelNumber, Qt::Key_Return);
    Click(window->btnChangeName);
    ASSERT_EQ(QApplication::focusWidget(), window->eLevelName);
    window->eLevelName->selectAll();
    CtrlKey(Qt::Key_C);
    EXPECT_EQ(clipboard->text(), window->eLevelName->text());
    EXPECT_TRUE(messages.empty());
}

TEST_F(UndoTest, CtrlZInTheNameEditAndTheBoxesUndoesTheirTypingFirst)
{
    EmptyCells(0, 1, 1);
    // The one level edit in the history. It must survive every undo of typing below and go only
    // with the last Ctrl+Z.
    PressAndRelease(0, 1);
    const LevelSet painted = Levels();

    Click(window->btnChangeName);
    ASSERT_EQ(QApplication::focusWidget(), window->eLevelName);
    const QString name = window->eLevelName->text();
    QTest::keyClicks(window->eLevelName, QStringLiteral("Q"));
    ASSERT_NE(window->eLevelName->text(), name);
    for (int presses = 0; presses < 3 && window->eLevelName->text() != name; ++presses) {
        CtrlKey(Qt::Key_Z);
        EXPECT_TRUE(Levels() == painted);
    }
    EXPECT_EQ(window->eLevelName->text(), name);
    PressTab();
    // The name was back to its old text when Tab left the edit, so no step was added to the
    // painted cell.
    ASSERT_EQ(History().count(), 1);

    for (QComboBox* box : {window->cbBonus, window->cbTuzkerek, window->cbRepeat}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus(Qt::TabFocusReason);
        const QString shown = box->currentText();
        // Moves the cursor behind the text so that the x is appended: 1 X would become 1 Xx.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral("x"));
        ASSERT_EQ(box->currentText(), shown + "x");
        CtrlKey(Qt::Key_Z);
        EXPECT_EQ(box->currentText(), shown);
        EXPECT_TRUE(Levels() == painted);
    }
    // The focus is still in the last box, whose typing is already undone, so the key passes on to
    // the painted cell.
    CtrlKey(Qt::Key_Z);
    EXPECT_FALSE(Levels() == painted);
}

// An undo draws the playfield once: the level it shows again, also when it goes back to another level
// and puts the cells back there.
TEST_F(UndoTest, AnUndoDrawsTheLevelOnce)
{
    EmptyCells(5, 5, 5);
    PlayfieldSurface& playfield = window->Playfield();
    const QRect cell(5 * TileWidth, (5 + GridTopScreenRow) * TileHeight, TileWidth, TileHeight);
    int cellDraws = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&playfield, &PlayfieldSurface::changed, [&](const QRect& area) { cellDraws += area == cell; });
    const auto drawsOf = [&](QAction* action) {
        cellDraws = 0;
        action->trigger();
        return cellDraws;
    };
    PressAndRelease(5, 5);
    EXPECT_EQ(drawsOf(FindPart<QAction>(window, "Undo1")), 1) << "undone on the level shown";
    EXPECT_EQ(drawsOf(FindPart<QAction>(window, "Redo1")), 1) << "redone on the level shown";
    window->btnNextLevel->click();
    ASSERT_EQ(CurrentLevel(), 2);
    EXPECT_EQ(drawsOf(FindPart<QAction>(window, "Undo1")), 1) << "undone from another level";
    EXPECT_EQ(CurrentLevel(), 1);
    QObject::disconnect(counting);
    EXPECT_EQ(ShownGridTile(5, 5), TileForCell(bcEmpty, 5));
}

} // namespace
} // namespace zq::test
