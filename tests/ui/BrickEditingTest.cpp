// Painting bricks on the playfield with presses and drags, and the Fill and Empty buttons, through the
// real widgets.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "ui/PlayfieldImage.h"
#include "view/Playfield.h"
#include "view/Tiles.h"

namespace zq::test {
namespace {

// A pixel inside a grid cell, a few pixels off its top-left corner.
int XOf(int gridColumn) { return gridColumn * TileWidth + 5; }
// Grid row 0 lies below the frame rows at the top of the picture, so those rows are added before
// scaling: with tiles 16 pixels high and three frame rows, row 0 gives 3 * 16 + 5 = 53.
int YOf(int gridRow) { return (gridRow + GridTopScreenRow) * TileHeight + 5; }

// Starts the editor for each test and gives the tests a uniform level 1 to paint on. The tests act
// through mouse and key events, then compare two things separately: the codes in the level set and
// the tiles drawn in the picture.
class BrickEditingTest : public EditorTest {
protected:
    void SetUp() override
    {
        // The base fixture is prepared before Start, and both must have run before a test uses
        // window or Document().
        EditorTest::SetUp();
        Start();
    }

    // Shows level 1 with every cell holding code and the given shot count.
    void ShowLevelOne(BrickCode code, std::uint8_t shots)
    {
        // The loop takes in the side columns 0 and 15 as well, which painting must leave alone. A
        // test can therefore tell an untouched wall cell by the code given here.
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                Document().SetCell(1, row, column, code);
        Document().SetAttribute(1, LevelAttribute::ShotCount, shots);
        Document().SetCurrentLevel(1);
    }

    // Reads the level set, not the picture, and follows the current level. A test that changes
    // level must name the level itself through CellIndex, as the pending number test does.
    BrickCode Cell(int row, int column) const { return Levels().LevelGrids[CellIndex(CurrentLevel(), row, column)]; }
};

// Runs the combinations of button and keys one after the other on the same cell. Each case checks
// the code stored, the tile drawn, the shot count and its box, and that neither the focus nor the
// neighbouring cell was disturbed.
TEST_F(BrickEditingTest, APressPaintsByButtonCtrlAndShift)
{
    constexpr int row = 5;      // the green band
    constexpr int column = 7;
    constexpr int unchanged = -1;
    struct Case {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        BrickCode before;
        BrickCode after;
        int tile;             // unchanged: the cell is not drawn
        std::uint8_t shotsBefore;
        std::uint8_t shotsAfter;
    };
    const Qt::KeyboardModifiers none{};
    const Case cases[] = {
        {"left", Qt::LeftButton, none, bcEmpty, bcColoured, tileGreen, 1, 1},
        {"left Shift", Qt::LeftButton, Qt::ShiftModifier, bcEmpty, bcGrey, tileGrey, 1, 1},
        {"left Ctrl", Qt::LeftButton, Qt::ControlModifier, bcEmpty, bcAlfal, tileAlfal, 1, 2},
        {"left Ctrl Shift", Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, bcEmpty, bcGrey, tileGrey, 1, 2},
        {"left Ctrl at three shots", Qt::LeftButton, Qt::ControlModifier, bcEmpty, bcAlfal, tileAlfal, 3, 3},
        {"left Alt", Qt::LeftButton, Qt::AltModifier, bcEmpty, bcColoured, tileGreen, 1, 1},
        {"right", Qt::RightButton, none, bcColoured, bcEmpty, tileEmpty, 1, 1},
        {"right Shift", Qt::RightButton, Qt::ShiftModifier, bcColoured, bcEmpty, tileEmpty, 1, 1},
        {"right Ctrl", Qt::RightButton, Qt::ControlModifier, bcColoured, bcColoured, unchanged, 1, 1},
        {"right Ctrl Shift", Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, bcColoured, bcColoured, unchanged, 1, 1},
        {"middle", Qt::MiddleButton, none, bcColoured, bcColoured, unchanged, 1, 1},
        {"middle Ctrl Shift", Qt::MiddleButton, Qt::ControlModifier | Qt::ShiftModifier, bcEmpty, bcEmpty, unchanged, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowLevelOne(c.before, c.shotsBefore);
        QWidget* focus = QApplication::focusWidget();
        // A mark that no rule of this case draws shows whether the cell was drawn.
        const int mark = c.tile == tileAlfal ? tileYellow : tileAlfal;
        // The mark goes on after ShowLevelOne, because drawing the level would replace it. It
        // changes only the picture: if the press draws nothing, the mark is still there to be
        // found.
        MarkGridCell(row, column, mark);
        PressOnPlayfield(XOf(column), YOf(row), c.button, c.modifiers);
        ReleaseOnPlayfield(XOf(column), YOf(row), c.button);
        EXPECT_EQ(Cell(row, column), c.after);
        EXPECT_EQ(ShownGridTile(row, column), c.tile == unchanged ? mark : c.tile);
        // Levels count from 1 but this array from 0, so level 1 is entry 0. Painting with Ctrl
        // takes the count from 1 to 2, while a count of 3 stays 3.
        EXPECT_EQ(Levels().ShotCounts[0], c.shotsAfter);
        // Shot counts begin at 1 and the items at 0: a count of 2 is looked up as ShotItems[1].
        EXPECT_EQ(window->cbRepeat->currentText(), ItemText(ShotItems[c.shotsAfter - 1]));
        // The box shows its text without a selected item. In Qt that works only for an editable
        // box, whose currentText is the text of its edit field.
        EXPECT_EQ(window->cbRepeat->currentIndex(), -1);
        EXPECT_EQ(QApplication::focusWidget(), focus);
        EXPECT_EQ(ShownGridTile(row, column + 1), TileForCell(c.before, row)) << "a neighbour was drawn";
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(BrickEditingTest, OnlyEditableCellsTakeAPressAndTheColourFollowsTheRow)
{
    struct Case {
        int x, y;
        int row, column;   // -1: no cell is painted
        int tile;
    };
    // The pairs sit on both sides of each border. Columns are 28 pixels wide, so the editable
    // ones, 1 to 14, span x 28 to 419; rows are 16 high from y 48, so rows 0 to 15 span y 48 to
    // 303. For the colour bands, y 111 is the last pixel of row 3 and y 112 the first of row 4,
    // where yellow turns to green.
    const Case cases[] = {
        {27, 100, -1, -1, 0}, {28, 100, 3, 1, tileYellow}, {419, 100, 3, 14, tileYellow}, {420, 100, -1, -1, 0},
        {100, 47, -1, -1, 0}, {100, 48, 0, 3, tileYellow}, {100, 303, 15, 3, tileBlue}, {100, 304, -1, -1, 0},
        {100, 111, 3, 3, tileYellow}, {100, 112, 4, 3, tileGreen}, {100, 191, 8, 3, tileRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x) + ", y " + std::to_string(c.y));
        ShowLevelOne(bcEmpty, 1);
        PressOnPlayfield(c.x, c.y);
        ReleaseOnPlayfield(c.x, c.y);
        // The whole grid is searched, so a press that paints the wrong cell, or a second one,
        // fails too. For a press outside, row and column are -1 and match nothing: the grid must
        // stay empty.
        for (int row = 0; row < GridRows; ++row) {
            for (int column = 0; column < GridColumns; ++column) {
                const bool hit = row == c.row && column == c.column;
                EXPECT_EQ(Cell(row, column), hit ? bcColoured : bcEmpty) << "row " << row << ", column " << column;
                if (hit) {
                    EXPECT_EQ(ShownGridTile(row, column), c.tile);
                }
            }
        }
    }
}

// Qt delivers the second press of a double click as an event type of its own, so a widget that
// looked only at plain press events would lose a brick when the user clicks quickly.
TEST_F(BrickEditingTest, TheSecondPressOfADoubleClickPaintsToo)
{
    ShowLevelOne(bcEmpty, 1);
    PressOnPlayfield(XOf(2), YOf(2));
    ReleaseOnPlayfield(XOf(2), YOf(2));
    // Emptied again so that the brick found at the end can only come from the double click, not
    // from the first press.
    Document().SetCell(1, 2, 2, bcEmpty);
    QTest::mouseDClick(window->imgScreen, Qt::LeftButton, {}, QPoint(XOf(2), YOf(2)));
    EXPECT_EQ(Cell(2, 2), bcColoured);
}

TEST_F(BrickEditingTest, ADragPaintsEachCellItEntersOnce)
{
    ShowLevelOne(bcEmpty, 1);
    PressOnPlayfield(XOf(2), YOf(2));
    EXPECT_EQ(Cell(2, 2), bcColoured);
    // Moving inside the cell pressed does not paint it again.
    MarkGridCell(2, 2, tileAlfal);
    // From x 61, y 85 to x 71, y 90: still inside cell (2, 2), which spans x 56 to 83 and y 80 to
    // 95.
    MoveOnPlayfield(XOf(2) + 10, YOf(2) + 5, Qt::LeftButton);
    EXPECT_EQ(ShownGridTile(2, 2), tileAlfal);
    // Each cell entered is painted as a press there would, with the keys held at that moment.
    MoveOnPlayfield(XOf(3), YOf(2), Qt::LeftButton);
    // Shift is down only for this move. Cell (2, 3), painted by the move before, must stay
    // coloured although the new line starts in it.
    MoveOnPlayfield(XOf(3), YOf(5), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Cell(2, 3), bcColoured);
    EXPECT_EQ(ShownGridTile(2, 3), tileYellow);
    EXPECT_EQ(Cell(5, 3), bcGrey);
    EXPECT_EQ(Cell(3, 3), bcGrey) << "a cell passed over between two positions is painted too";
    EXPECT_EQ(Cell(4, 3), bcGrey);
    // Leaving a cell and coming back paints it again, also after leaving the picture.
    MoveOnPlayfield(XOf(2), YOf(2), Qt::LeftButton);
    EXPECT_EQ(ShownGridTile(2, 2), tileYellow);
    MarkGridCell(2, 2, tileAlfal);
    // A negative x lies left of the picture. It makes the stroke forget the cell it was in, so the
    // return counts as entering it and the mark is painted over.
    MoveOnPlayfield(-5, YOf(2), Qt::LeftButton);
    MoveOnPlayfield(XOf(2), YOf(2), Qt::LeftButton);
    EXPECT_EQ(ShownGridTile(2, 2), tileYellow);
    // Over a wall the stroke paints nothing, and picks up again on the next editable cell.
    MoveOnPlayfield(XOf(0), YOf(7), Qt::LeftButton);
    MoveOnPlayfield(XOf(1), YOf(7), Qt::LeftButton);
    EXPECT_EQ(Cell(7, 0), bcEmpty);
    EXPECT_EQ(Cell(7, 1), bcColoured);
    // The release ends the stroke: moves without a button held paint nothing.
    ReleaseOnPlayfield(XOf(1), YOf(7));
    MoveOnPlayfield(XOf(9), YOf(9), Qt::NoButton);
    // A held button is not enough: a stroke begins with a press on the playfield, and the last one
    // ended with the release.
    MoveOnPlayfield(XOf(9), YOf(10), Qt::LeftButton);
    EXPECT_EQ(Cell(9, 9), bcEmpty);
    EXPECT_EQ(Cell(10, 9), bcEmpty);
}

TEST_F(BrickEditingTest, AFastStrokePaintsEveryCellOnTheLineBetweenTwoPositionsAsOneStep)
{
    ShowLevelOne(bcEmpty, 1);
    // A copy of the whole level set, shot counts included, taken before the stroke so that a
    // single Undo can be compared with it.
    const LevelSet before = Levels();
    // Down and right across the level, far from the pointer's previous position each time.
    PressOnPlayfield(XOf(2), YOf(0));
    MoveOnPlayfield(XOf(12), YOf(0), Qt::LeftButton);
    // The line starts in cell (0, 12), which was painted without Shift and stays coloured; grey
    // begins at row 1.
    MoveOnPlayfield(XOf(12), YOf(9), Qt::LeftButton, Qt::ShiftModifier);
    for (int column = 2; column <= 12; ++column)
        EXPECT_EQ(Cell(0, column), bcColoured) << "column " << column;
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(Cell(row, 12), bcGrey) << "row " << row;
    // A diagonal from the middle of cell (10, 12) to the middle of cell (13, 3): the cells it passes
    // through, by the keys held at its end.
    MoveOnPlayfield(12 * TileWidth + 14, (10 + GridTopScreenRow) * TileHeight + 8, Qt::LeftButton);
    MoveOnPlayfield(3 * TileWidth + 14, (13 + GridTopScreenRow) * TileHeight + 8, Qt::LeftButton, Qt::ControlModifier);
    // The line runs from pixel (350, 216) to (98, 264) and changes row just at the left edge of a
    // column: at x 308, y 224 it enters row 11 while still in column 11, so (11, 11) is painted
    // between (10, 11) and (11, 10). The same happens at x 224 for row 12 and x 140 for row 13.
    const int diagonal[][2] = {{10, 11}, {11, 11}, {11, 10}, {11, 9}, {11, 8}, {12, 8},
                               {12, 7}, {12, 6}, {12, 5}, {13, 5}, {13, 4}, {13, 3}};
    for (const auto& [row, column] : diagonal)
        EXPECT_EQ(Cell(row, column), bcAlfal) << "row " << row << " column " << column;
    EXPECT_EQ(Cell(11, 12), bcEmpty);
    EXPECT_EQ(Cell(12, 4), bcEmpty);
    // Twelve cells were painted with Ctrl held, yet the count went only from 1 to 2.
    EXPECT_EQ(Levels().ShotCounts[0], 2);
    // Out over the left wall, then up over the frame above the grid: the wall and the frame stay as
    // they are, the grid cells on the way are painted.
    const int outerColumnTile = ShownGridTile(7, 0);
    const int frameTile = ShownTile(0, 4);
    // This line crosses column 1 from about y 208 up to y 173, which is rows 10 to 7. The next
    // one, from outside the picture, touches column 1 again only just below y 48, in row 0, before
    // it runs over the frame.
    MoveOnPlayfield(-40, YOf(2), Qt::LeftButton);
    MoveOnPlayfield(XOf(4), 4, Qt::LeftButton);
    for (int row = 7; row <= 10; ++row) {
        EXPECT_EQ(Cell(row, 1), bcColoured) << "row " << row;
        EXPECT_EQ(Cell(row, 0), bcEmpty) << "row " << row;
        EXPECT_EQ(ShownGridTile(row, 0), outerColumnTile) << "row " << row;
    }
    EXPECT_EQ(Cell(0, 1), bcColoured);
    EXPECT_EQ(ShownTile(0, 4), frameTile);
    ReleaseOnPlayfield(XOf(4), 4);

    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(Levels() == before) << "the whole stroke is one step";
}

TEST_F(BrickEditingTest, ARightStrokeErasesAndACtrlStrokeRaisesTheShotCountOnce)
{
    ShowLevelOne(bcColoured, 1);
    PressOnPlayfield(XOf(4), YOf(0), Qt::RightButton);
    for (int column = 5; column <= 8; ++column)
        MoveOnPlayfield(XOf(column), YOf(0), Qt::RightButton);
    ReleaseOnPlayfield(XOf(8), YOf(0), Qt::RightButton);
    for (int column = 4; column <= 8; ++column)
        EXPECT_EQ(Cell(0, column), bcEmpty) << "column " << column;
    // The cell right after the end of the stroke shows that erasing stopped where the pointer did.
    EXPECT_EQ(Cell(0, 9), bcColoured);

    PressOnPlayfield(XOf(4), YOf(1), Qt::LeftButton, Qt::ControlModifier);
    MoveOnPlayfield(XOf(5), YOf(1), Qt::LeftButton, Qt::ControlModifier);
    ReleaseOnPlayfield(XOf(5), YOf(1));
    EXPECT_EQ(Cell(1, 4), bcAlfal);
    EXPECT_EQ(Cell(1, 5), bcAlfal);
    // The second cell of the stroke must not raise the count again, to 3.
    EXPECT_EQ(Levels().ShotCounts[0], 2);
    EXPECT_EQ(window->cbRepeat->currentText(), "2 X");
}

TEST_F(BrickEditingTest, FillActsOnAnyPressWithTheValueOfShiftAndCtrl)
{
    struct Case {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        BrickCode value;
    };
    const Case cases[] = {
        {"left", Qt::LeftButton, {}, bcColoured},
        {"right", Qt::RightButton, {}, bcColoured},
        {"middle Shift", Qt::MiddleButton, Qt::ShiftModifier, bcGrey},
        {"left Ctrl", Qt::LeftButton, Qt::ControlModifier, bcAlfal},
        {"right Ctrl", Qt::RightButton, Qt::ControlModifier, bcAlfal},
        {"left Shift Ctrl", Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, bcGrey},
        {"left Alt", Qt::LeftButton, Qt::AltModifier, bcColoured},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowLevelOne(bcEmpty, 1);
        // A brick in a side column, which filling must neither replace nor remove.
        Document().SetCell(1, 6, 0, bcAlfal);
        // The press alone fills: the release may happen anywhere.
        QTest::mousePress(window->btnFill, c.button, c.modifiers);
        for (int row = 0; row < GridRows; ++row) {
            EXPECT_EQ(Cell(row, 0), row == 6 ? bcAlfal : bcEmpty);
            EXPECT_EQ(Cell(row, 15), bcEmpty);
            for (int column = 1; column <= 14; ++column)
                EXPECT_EQ(Cell(row, column), c.value) << "row " << row << ", column " << column;
            EXPECT_EQ(ShownGridTile(row, 8), TileForCell(c.value, row));
        }
        // Unlike painting with Ctrl, filling with alfal bricks leaves the shot count as it was.
        EXPECT_EQ(Levels().ShotCounts[0], 1);
        // Sent after the checks, so that they rest on the press alone, and before the next case,
        // so that no button is still held.
        QTest::mouseRelease(window->btnFill, c.button);
    }
}

TEST_F(BrickEditingTest, FillTakesTheFocusOnALeftPressOnlyAndIgnoresTheKeyboard)
{
    ShowLevelOne(bcEmpty, 1);
    PressTab();
    QWidget* before = QApplication::focusWidget();
    QTest::mouseClick(window->btnFill, Qt::RightButton);
    EXPECT_EQ(QApplication::focusWidget(), before);
    QTest::mouseClick(window->btnFill, Qt::MiddleButton);
    EXPECT_EQ(QApplication::focusWidget(), before);

    ShowLevelOne(bcEmpty, 1);
    QTest::mouseClick(window->btnFill, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), window->btnFill);
    // The click just filled the level, so it is emptied again; otherwise the keys' effect could
    // not be told from the click's.
    ShowLevelOne(bcEmpty, 1);
    // Space normally clicks a focused push button in Qt; on this one it must do nothing.
    QTest::keyClick(window->btnFill, Qt::Key_Space);
    QTest::keyClick(window->btnFill, Qt::Key_Return);
    EXPECT_EQ(Cell(0, 1), bcEmpty);
}

TEST_F(BrickEditingTest, ALeftPressOnFillFinishesAPendingNumberEntryFirst)
{
    TypeLevelNumber(QStringLiteral("7"));
    // A right press moves no focus: the entry stays pending and level 1 is filled.
    QTest::mouseClick(window->btnFill, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(CurrentLevel(), 1);
    EXPECT_EQ(Levels().LevelGrids[CellIndex(1, 0, 1)], bcGrey);
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelNumber);

    // The left press moves the focus to the button, which completes the entry and switches to
    // level 7 before the fill. In the other order the alfal bricks would land in level 1, which
    // must still be grey.
    QTest::mouseClick(window->btnFill, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(CurrentLevel(), 7);
    EXPECT_EQ(window->eLevelNumber->text(), "7");
    EXPECT_EQ(Levels().LevelGrids[CellIndex(7, 0, 1)], bcAlfal);
    EXPECT_EQ(Levels().LevelGrids[CellIndex(1, 0, 1)], bcGrey);
    EXPECT_EQ(ShownGridTile(0, 1), tileAlfal);
    EXPECT_TRUE(messages.empty());
}

TEST_F(BrickEditingTest, EmptyClearsTheEditableAreaByMouseOrKeyboard)
{
    for (const bool byKeyboard : {false, true}) {
        SCOPED_TRACE(byKeyboard ? "Space" : "click");
        ShowLevelOne(bcGrey, 1);
        Document().SetCell(1, 4, 0, bcAlfal);
        if (byKeyboard) {
            // Empty, unlike Fill, works from the keyboard: with the focus on it, Space must clear
            // the level just as a click does.
            window->bntEmpty->setFocus(Qt::TabFocusReason);
            QTest::keyClick(window->bntEmpty, Qt::Key_Space);
        } else {
            Click(window->bntEmpty);
        }
        for (int row = 0; row < GridRows; ++row) {
            for (int column = 1; column <= 14; ++column)
                EXPECT_EQ(Cell(row, column), bcEmpty);
            // The side columns keep their bricks and are still drawn over the walls.
            EXPECT_EQ(Cell(row, 0), row == 4 ? bcAlfal : bcGrey);
            EXPECT_EQ(ShownGridTile(row, 0), row == 4 ? tileAlfal : tileGrey);
            EXPECT_EQ(ShownGridTile(row, 7), tileEmpty);
        }
    }
}

} // namespace
} // namespace zq::test
