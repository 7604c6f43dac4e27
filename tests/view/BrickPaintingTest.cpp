// The press rules of level/ as a press on the playfield's pixels applies them, and the playfield that
// shows what they did.
#include <gtest/gtest.h>
#include <string>

#include "ViewTestSupport.h"
#include "level/LevelSet.h"
#include "level/PressRules.h"
#include "view/PixelCells.h"
#include "view/Playfield.h"
#include "view/Tiles.h"

namespace {

using zq::PressButton;

// Gives the button word for the SCOPED_TRACE labels, so a failure inside a loop names the press
// that caused it.
const char* NameOf(PressButton button)
{
    switch (button) {
    case PressButton::Left: return "left";
    case PressButton::Right: return "right";
    case PressButton::Middle: return "middle";
    }
    return "?";
}

// A press at pixel (x, y) of the playfield: the cell it falls on, painted by the rules.
zq::PaintResult PressAt(zq::LevelDocument& document, int x, int y, PressButton button, bool shift, bool ctrl)
{
    // The rules take shift before ctrl, while the first case table below lists ctrl before shift.
    // Both are plain bools, so a swapped pair would compile without complaint.
    return zq::PaintCell(document, zq::CellAtPixel(x, y), button, shift, ctrl);
}

// Starts each case with the walls and the current level already on the playfield, and reads and
// sets the shot count of whichever level is current at the time of the call.
class BrickPaintingTest : public zq::testing::ViewFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it copies the tile files into the working folder that
        // LoadTiles reads, and connects the signals that fill drawn.
        ViewFixture::SetUp();
        LoadTiles();
        DrawFrame();
        DrawLevel();
        // Drawing the frame and the level has reported areas too. Dropping them lets a test count
        // only what its own press draws.
        drawn.clear();
    }

    int Shots() const { return document.Attribute(document.CurrentLevel(), zq::LevelAttribute::ShotCount); }
    void SetShots(int shots)
    {
        document.SetAttribute(document.CurrentLevel(), zq::LevelAttribute::ShotCount, std::uint8_t(shots));
    }
};

TEST_F(BrickPaintingTest, EveryButtonAndModifierCombination)
{
    // Grid row 5 (the green band), column 6: screen cell (6, 8).
    const int row = 5;
    const int column = 6;
    const int x = column * 28 + 10;
    // The 3 is the number of screen rows above the grid. Row 5 gives y = 8 * 16 + 7 = 135 and
    // column 6 gives x = 178, a point inside the cell and not on its border.
    const int y = (row + 3) * 16 + 7;
    constexpr int None = -1;   // nothing drawn
    // Only a left press with ctrl raises the shot count, and only from 1 to 2; counts of 0, 2 and
    // 3 stay as they are. Shift decides the brick when both keys are held, yet ctrl still raises
    // the count. A right press empties the cell unless ctrl is held, and a middle press changes
    // nothing.
    const struct {
        PressButton button;
        bool ctrl;
        bool shift;
        zq::BrickCode before;
        zq::BrickCode after;
        int tile;
        // The number of areas the surface reports for the one press, not of cells changed: a grey
        // brick is reported twice, both times for the same cell.
        int draws;
        int shotsBefore;
        int shotsAfter;
    } cases[] = {
        {PressButton::Left, false, false, zq::bcEmpty, zq::bcColoured, zq::tileGreen, 1, 1, 1},
        {PressButton::Left, false, true, zq::bcEmpty, zq::bcGrey, zq::tileGrey, 2, 1, 1},
        {PressButton::Left, true, false, zq::bcEmpty, zq::bcAlfal, zq::tileAlfal, 1, 1, 2},
        {PressButton::Left, true, false, zq::bcEmpty, zq::bcAlfal, zq::tileAlfal, 1, 3, 3},
        {PressButton::Left, true, false, zq::bcEmpty, zq::bcAlfal, zq::tileAlfal, 1, 0, 0},
        {PressButton::Left, true, true, zq::bcEmpty, zq::bcGrey, zq::tileGrey, 2, 1, 2},
        {PressButton::Left, true, true, zq::bcEmpty, zq::bcGrey, zq::tileGrey, 2, 2, 2},
        {PressButton::Right, false, false, zq::bcAlfal, zq::bcEmpty, zq::tileEmpty, 1, 1, 1},
        {PressButton::Right, false, true, zq::bcGrey, zq::bcEmpty, zq::tileEmpty, 1, 1, 1},
        {PressButton::Right, true, false, zq::bcAlfal, zq::bcAlfal, None, 0, 1, 1},
        {PressButton::Right, true, true, zq::bcAlfal, zq::bcAlfal, None, 0, 1, 1},
        {PressButton::Middle, false, false, zq::bcAlfal, zq::bcAlfal, None, 0, 1, 1},
        {PressButton::Middle, false, true, zq::bcAlfal, zq::bcAlfal, None, 0, 1, 1},
        {PressButton::Middle, true, false, zq::bcAlfal, zq::bcAlfal, None, 0, 1, 1},
        {PressButton::Middle, true, true, zq::bcAlfal, zq::bcAlfal, None, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.button)) + (c.ctrl ? " ctrl" : "") + (c.shift ? " shift" : "") +
                     " shots " + std::to_string(c.shotsBefore));
        // The order matters. SetCell already makes the playfield draw, so the picture is taken and
        // drawn is emptied only once cell, count and playfield are ready; otherwise the draws
        // counted below would include the preparation.
        SetCell(row, column, c.before);
        SetShots(c.shotsBefore);
        DrawLevel();
        const QImage before = Playfield.Picture();
        drawn.clear();

        const zq::PaintResult result = PressAt(document, x, y, c.button, c.shift, c.ctrl);

        EXPECT_TRUE(result.hit);
        EXPECT_EQ(document.CurrentCell(row, column), c.after);
        EXPECT_EQ(Shots(), c.shotsAfter);
        // The flag tells of a change, not of the count's value: a press that finds 3 shots and
        // leaves 3 must report false.
        EXPECT_EQ(result.shotCountRaised, c.shotsBefore == 1 && c.shotsAfter == 2);
        EXPECT_EQ(int(drawn.size()), c.draws);
        // Each reported area has to be exactly the pressed cell, here x 168, y 128, 28 wide and 16
        // high, so a press that redrew a neighbour or the whole level would fail.
        for (const QRect& area : drawn) EXPECT_EQ(area, QRect(column * 28, (row + 3) * 16, 28, 16));
        if (c.tile == None) {
            EXPECT_EQ(Playfield.Picture(), before);
        } else {
            EXPECT_TRUE(CellShows(column, row + 3, c.tile));
            // The one tile drawn leaves the picture a full redraw of the level would give.
            const QImage afterPress = Playfield.Picture();
            DrawLevel();
            EXPECT_EQ(afterPress, Playfield.Picture());
        }
    }
}

// The samples sit on both sides of each border. Columns 1 to 14 span x 28 to 419 and grid rows 0
// to 15 span y 48 to 303; x 27 and x 420 fall on the wall columns, which a press must leave alone.
TEST_F(BrickPaintingTest, OnlyTheEditableCellsAreHit)
{
    const struct {
        int x;
        int y;
        bool hit;
        // Row and column count only for a hit; the zeros of the misses are fillers that are not
        // compared.
        int row;
        int column;
    } cases[] = {
        {27, 100, false, 0, 0},  {28, 100, true, 3, 1},   {419, 100, true, 3, 14}, {420, 100, false, 0, 0},
        {100, 47, false, 0, 0},  {100, 48, true, 0, 3},   {100, 303, true, 15, 3}, {100, 304, false, 0, 0},
        {0, 0, false, 0, 0},     {447, 383, false, 0, 0}, {-1, 100, false, 0, 0},  {100, -1, false, 0, 0},
        {448, 100, false, 0, 0}, {100, 384, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x) + " y " + std::to_string(c.y));
        const zq::GridCell cell = zq::CellAtPixel(c.x, c.y);
        EXPECT_EQ(zq::IsEditableCell(cell), c.hit);
        if (c.hit) {
            EXPECT_EQ(cell, (zq::GridCell{c.row, c.column}));
        }

        // Copies of the whole level set and of the picture, taken anew for each sample, so that a
        // miss is shown to change nothing anywhere and not just in the cell near the pointer.
        const zq::LevelSet levelsBefore = document.Levels();
        const QImage pictureBefore = Playfield.Picture();
        const zq::PaintResult result = PressAt(document, c.x, c.y, PressButton::Left, false, false);
        EXPECT_EQ(result.hit, c.hit);
        if (c.hit) {
            EXPECT_EQ(document.CurrentCell(c.row, c.column), zq::bcColoured);
            // Takes the painted brick away again, so the next sample starts from the same level
            // and picture.
            SetCell(c.row, c.column, zq::bcEmpty);
            DrawLevel();
        } else {
            EXPECT_TRUE(document.Levels() == levelsBefore);
            EXPECT_EQ(Playfield.Picture(), pictureBefore);
        }
    }
}

TEST_F(BrickPaintingTest, TheColourBandChangesBetweenGridRowsThreeAndFour)
{
    // Two neighbouring pixels on either side of the border: 111 / 16 = 6 is grid row 3, and 112 /
    // 16 = 7 is grid row 4. Both lie in column 3, since 100 / 28 = 3.
    PressAt(document, 100, 111, PressButton::Left, false, false);
    PressAt(document, 100, 112, PressButton::Left, false, false);
    EXPECT_TRUE(CellShows(3, 6, zq::tileYellow));
    EXPECT_TRUE(CellShows(3, 7, zq::tileGreen));
}

TEST_F(BrickPaintingTest, PaintingActsOnTheCurrentLevelOnly)
{
    // The level has to be chosen before SetShots, which writes to the current one. Level 1 gets
    // the same count of 1, so a press that reached the wrong level would raise it and show up
    // below.
    document.SetCurrentLevel(7);
    SetShots(1);
    document.SetAttribute(1, zq::LevelAttribute::ShotCount, 1);
    EXPECT_TRUE(PressAt(document, 60, 60, PressButton::Left, false, true).shotCountRaised);
    EXPECT_EQ(document.Levels().LevelGrids[zq::CellIndex(7, 0, 2)], zq::bcAlfal);
    EXPECT_EQ(document.Levels().LevelGrids[zq::CellIndex(1, 0, 2)], zq::bcEmpty);
    // CellIndex takes level numbers counted from 1, but ShotCounts is indexed from 0: entry 6
    // belongs to level 7 and entry 0 to level 1.
    EXPECT_EQ(document.Levels().ShotCounts[6], 2);
    EXPECT_EQ(document.Levels().ShotCounts[0], 1);
}

TEST_F(BrickPaintingTest, FillSetsTheEditableColumnsByTheModifiersAndRedraws)
{
    const struct {
        bool shift;
        bool ctrl;
        zq::BrickCode code;
    } cases[] = {
        {false, false, zq::bcColoured},
        {true, false, zq::bcGrey},
        {false, true, zq::bcAlfal},
        {true, true, zq::bcGrey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shift ? "shift " : "") + (c.ctrl ? "ctrl" : ""));
        // A default level set wipes what the previous modifiers filled in, so each case starts
        // from the same content.
        document.ReplaceLevelSet({}, false, "");
        document.SetCurrentLevel(3);
        SetShots(1);
        for (int row = 0; row < zq::GridRows; ++row) {
            // The left wall column runs through the codes 0, 1, 2, 3 and the right one through 3,
            // 2, 1, 0. Whatever value is filled in, some wall cells differ from it, and a fill
            // that touched them would be noticed.
            SetCell(row, 0, zq::BrickCode(row % 4));
            SetCell(row, 15, zq::BrickCode(3 - row % 4));
        }
        const zq::LevelSet before = document.Levels();

        const zq::BrickCode value = zq::FillValue(c.shift, c.ctrl);
        EXPECT_EQ(value, c.code);
        zq::FillLevel(document, value);

        for (int row = 0; row < zq::GridRows; ++row) {
            for (int column = 0; column < zq::GridColumns; ++column) {
                const bool edge = column == 0 || column == 15;
                EXPECT_EQ(document.CurrentCell(row, column), edge ? before.LevelGrids[zq::CellIndex(3, row, column)] : c.code);
                EXPECT_TRUE(CellShows(column, row + 3, zq::TileForCell(document.CurrentCell(row, column), row)));
            }
        }
        // Unlike a single ctrl press, a fill with ctrl puts in the same brick without raising the
        // shot count from 1.
        EXPECT_EQ(Shots(), 1);
        // Puts the old grid of level 3 back into a copy of the result. If that copy equals the
        // earlier set, the fill changed nothing outside this level's grid.
        zq::LevelSet otherLevels = document.Levels();
        for (int row = 0; row < zq::GridRows; ++row)
            for (int column = 0; column < zq::GridColumns; ++column)
                otherLevels.LevelGrids[zq::CellIndex(3, row, column)] = before.LevelGrids[zq::CellIndex(3, row, column)];
        EXPECT_TRUE(otherLevels == before);
    }
}

TEST_F(BrickPaintingTest, EmptyKeepsTheWallColumnsAndTheirPicture)
{
    for (int row = 0; row < zq::GridRows; ++row)
        for (int column = 0; column < zq::GridColumns; ++column) SetCell(row, column, zq::bcGrey);
    // One odd cell in each wall column, so a wall redrawn as plain grey would not pass for a wall
    // left alone.
    SetCell(4, 0, zq::bcAlfal);
    SetCell(9, 15, zq::bcEmpty);
    DrawLevel();

    zq::FillLevel(document, zq::bcEmpty);

    for (int row = 0; row < zq::GridRows; ++row) {
        for (int column = 1; column <= 14; ++column) {
            EXPECT_EQ(document.CurrentCell(row, column), zq::bcEmpty);
            EXPECT_TRUE(CellShows(column, row + 3, zq::tileEmpty));
        }
        EXPECT_TRUE(CellShows(0, row + 3, row == 4 ? zq::tileAlfal : zq::tileGrey));
        EXPECT_TRUE(CellShows(15, row + 3, row == 9 ? zq::tileEmpty : zq::tileGrey));
    }
    EXPECT_EQ(document.CurrentCell(4, 0), zq::bcAlfal);
    EXPECT_EQ(document.CurrentCell(9, 15), zq::bcEmpty);
}

} // namespace

namespace {

// What the status line tells of a press is what the press then does, for every button, key and shot
// count, on every kind of cell.
TEST_F(BrickPaintingTest, ThePressEffectToldBeforehandIsWhatThePressDoes)
{
    const int row = 5;
    const int column = 6;
    for (const PressButton button : {PressButton::Left, PressButton::Right, PressButton::Middle}) {
        // Bit 0 stands for shift and bit 1 for ctrl, so 0 to 3 covers no key, shift, ctrl and
        // both.
        for (const int keys : {0, 1, 2, 3}) {
            const bool shift = keys & 1;
            const bool ctrl = keys & 2;
            // 1 is the count a press can raise and 3 one that it leaves, so both answers of
            // raisesShotCount are met.
            for (const int shots : {1, 3}) {
                for (const zq::BrickCode before : {zq::bcEmpty, zq::bcGrey, zq::bcColoured, zq::bcAlfal}) {
                    SCOPED_TRACE(std::string(NameOf(button)) + (shift ? " shift" : "") + (ctrl ? " ctrl" : "") +
                                 " shots " + std::to_string(shots) + " cell " + std::to_string(before));
                    SetShots(shots);
                    SetCell(row, column, before);
                    const zq::PressEffect told = zq::PressEffectOf(button, shift, ctrl, shots);
                    PressAt(document, column * 28 + 3, (row + 3) * 16 + 3, button, shift, ctrl);
                    EXPECT_EQ(document.CurrentCell(row, column), told.changesCell ? told.brick : before);
                    EXPECT_EQ(Shots(), told.raisesShotCount ? 2 : shots);
                }
            }
        }
    }
}

// Here the wall columns count as well: x 27 is column 0, which the test of the editable cells
// rejects. At x -1 the division has to round down, because plain C++ division gives -1 / 28 = 0
// and would take the point for column 0.
TEST_F(BrickPaintingTest, TheGridCellsIncludeTheOuterColumnsAndNothingElse)
{
    const struct {
        int x, y;
        bool inGrid;
        int row, column;
    } cases[] = {{0, 48, true, 0, 0},      {447, 303, true, 15, 15}, {27, 100, true, 3, 0}, {100, 47, false, 0, 0},
                 {100, 304, false, 0, 0}, {448, 100, false, 0, 0},  {-1, 100, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x) + " y " + std::to_string(c.y));
        const zq::GridCell cell = zq::CellAtPixel(c.x, c.y);
        ASSERT_EQ(zq::IsInsideGrid(cell), c.inGrid);
        if (c.inGrid) {
            EXPECT_EQ(cell, (zq::GridCell{c.row, c.column}));
        }
    }
}

} // namespace
