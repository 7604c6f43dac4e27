#include "view/Playfield.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "level/LevelSet.h"
#include "level/PressRules.h"
#include "view/Tiles.h"

namespace {

using zq::testing::Plain;

class PlayfieldTest : public zq::testing::ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        LoadTiles();
    }

    void SetAllCells(zq::BrickCode code)
    {
        for (int row = 0; row < zq::GridRows; ++row)
            for (int column = 0; column < zq::GridColumns; ++column) SetCell(row, column, code);
    }
};

TEST_F(PlayfieldTest, SurfaceIsNothingUntilTheFirstDrawingThenWhiteAndClipped)
{
    EXPECT_FALSE(Playfield.IsDrawn());
    Playfield.DrawTile(440, 380, zq::tileGrey);
    ASSERT_TRUE(Playfield.IsDrawn());
    const QImage& picture = Playfield.Picture();
    EXPECT_EQ(picture.size(), QSize(448, 384));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(439, 379), qRgb(255, 255, 255));
    EXPECT_EQ(picture.copy(440, 380, 8, 4), Tiles[zq::tileGrey].copy(0, 0, 8, 4));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], QRect(440, 380, 8, 4));

    Playfield.DrawTile(0, 384, zq::tileGrey);   // wholly outside: no mark, nothing to repaint
    EXPECT_EQ(drawn.size(), 1u);
    Playfield.DrawTile(440, 380, zq::tileGrey);   // over itself: drawn, and no pixel to repaint
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_EQ(repainted, std::vector<QRect>{QRect(440, 380, 8, 4)});

    Playfield.Clear();
    EXPECT_FALSE(Playfield.IsDrawn());
}

TEST_F(PlayfieldTest, TilesAreCopiedOpaque)
{
    QImage seeThrough(zq::TileWidth, zq::TileHeight, QImage::Format_ARGB32);
    seeThrough.fill(qRgba(0, 0, 0, 0));
    Tiles[zq::tileEmpty] = seeThrough;
    Playfield.DrawTile(28, 16, zq::tileGrey);
    Playfield.DrawTile(28, 16, zq::tileEmpty);
    EXPECT_EQ(qAlpha(Playfield.Picture().pixel(30, 20)), 255);
    EXPECT_EQ(Playfield.Picture().pixel(30, 20) & 0xFFFFFF, 0u);
}

TEST_F(PlayfieldTest, FrameIsWallsAlongTheTopAndSidesAndEmptyElsewhere)
{
    SetCell(5, 5, zq::bcGrey);   // the frame never shows the level
    DrawFrame();
    for (int row = 0; row < zq::ScreenRows; ++row) {
        for (int column = 0; column < zq::ScreenColumns; ++column) {
            const bool wall = row == 0 || column == 0 || column == 15;
            EXPECT_TRUE(CellShows(column, row, wall ? zq::tileGrey : zq::tileEmpty));
        }
    }
}

TEST_F(PlayfieldTest, EmptyOuterCellsOpenGapsInTheSideWalls)
{
    DrawFrame();
    DrawLevel();
    for (int row = 0; row < zq::ScreenRows; ++row) {
        const bool level = row >= 3 && row <= 18;
        for (int column : {0, 15}) EXPECT_TRUE(CellShows(column, row, level ? zq::tileEmpty : zq::tileGrey));
    }
}

TEST_F(PlayfieldTest, EachCellShowsItsBrickAndColouredBricksFollowTheirRowsBand)
{
    const struct {
        zq::BrickCode code;
        int row;
        int tile;
    } cases[] = {
        {zq::bcEmpty, 7, zq::tileEmpty},      {zq::bcGrey, 7, zq::tileGrey},
        {zq::bcAlfal, 7, zq::tileAlfal},      {zq::bcColoured, 0, zq::tileYellow},
        {zq::bcColoured, 3, zq::tileYellow},  {zq::bcColoured, 4, zq::tileGreen},
        {zq::bcColoured, 7, zq::tileGreen},   {zq::bcColoured, 8, zq::tileRed},
        {zq::bcColoured, 11, zq::tileRed},    {zq::bcColoured, 12, zq::tileBlue},
        {zq::bcColoured, 15, zq::tileBlue},
    };
    for (const auto& c : cases) EXPECT_EQ(zq::TileForCell(c.code, c.row), c.tile) << int(c.code) << " row " << c.row;

    SetAllCells(zq::bcColoured);
    SetCell(6, 0, zq::bcGrey);
    SetCell(9, 0, zq::bcAlfal);
    SetCell(2, 15, zq::bcEmpty);
    DrawFrame();
    DrawLevel();
    for (int row = 0; row < zq::GridRows; ++row) {
        for (int column = 0; column < zq::GridColumns; ++column)
            EXPECT_TRUE(CellShows(column, row + 3, zq::TileForCell(document.CurrentCell(row, column), row)));
    }
    // A grey brick in the wall column looks like the wall above it.
    EXPECT_EQ(Cell(0, 9), Cell(0, 2));
    EXPECT_TRUE(CellShows(0, 12, zq::tileAlfal));
    EXPECT_TRUE(CellShows(15, 5, zq::tileEmpty));
    // Screen rows 0 to 2 and 19 to 23 stay as the frame left them.
    EXPECT_TRUE(CellShows(7, 2, zq::tileEmpty));
    EXPECT_TRUE(CellShows(7, 19, zq::tileEmpty));
    EXPECT_TRUE(CellShows(0, 19, zq::tileGrey));
}

TEST_F(PlayfieldTest, DrawingAnotherLevelLeavesNothingOfThePreviousOne)
{
    DrawFrame();
    SetAllCells(zq::bcAlfal);
    DrawLevel();
    document.SetCurrentLevel(2);
    DrawLevel();
    const QImage afterSecondLevel = Playfield.Picture();

    Playfield.Clear();
    DrawFrame();
    DrawLevel();
    EXPECT_EQ(afterSecondLevel, Playfield.Picture());
}

TEST_F(PlayfieldTest, LargerTilesSpillRightAndDownUnderTheCellsDrawnLater)
{
    const QRgb magenta = qRgb(255, 0, 255);
    const QRgb cyan = qRgb(0, 255, 255);
    Tiles[zq::tileAlfal] = Plain(40, 40, magenta);
    Tiles[zq::tileGrey] = Plain(40, 20, cyan);
    DrawFrame();
    // Grid (row 14, column 5) and (row 15, column 4) both spill into screen row 19, where no later cell
    // covers them; they overlap at x 140 to 151, y 304 to 307. Columns are drawn one after another, so
    // column 5's tile lies on top there.
    SetCell(14, 5, zq::bcAlfal);
    SetCell(15, 4, zq::bcGrey);
    SetCell(3, 8, zq::bcAlfal);
    DrawLevel();
    const QImage& picture = Playfield.Picture();
    EXPECT_EQ(picture.pixel(145, 305), magenta);
    EXPECT_EQ(picture.pixel(120, 305), cyan);
    EXPECT_EQ(picture.pixel(170, 310), magenta);
    EXPECT_EQ(picture.pixel(145, 312), Tiles[zq::tileEmpty].pixel(145 - 140, 312 - 304));
    // Inside the grid the cells drawn later cover the spill: right of and below (row 3, column 8).
    EXPECT_TRUE(CellShows(8, 6, zq::tileAlfal));
    EXPECT_TRUE(CellShows(9, 6, zq::tileEmpty));
    EXPECT_TRUE(CellShows(8, 7, zq::tileEmpty));
    EXPECT_TRUE(CellShows(9, 7, zq::tileEmpty));
    // The wall tiles spill too: the side wall at x = 420 is 40 wide and clipped at the surface's edge.
    EXPECT_EQ(picture.pixel(447, 0), cyan);
}

// A load draws the walls and the rows outside the grid again only where a tile larger than a cell may
// have spilled over them (the first level's bottom row spills into screen row 19), or where the tiles
// are others than the frame was drawn with; otherwise it draws the grid's cells alone.
TEST_F(PlayfieldTest, ALoadDrawsTheFrameAgainOnlyWhereATileMayHaveChangedIt)
{
    struct Case {
        const char* name;
        QSize alfal;         // the size of the tile of the first level's cells
        bool tilesReplaced;  // other tiles of the same sizes between the loads
        bool frameDrawn;
    };
    const Case cases[] = {
        {"every tile a cell's size", {zq::TileWidth, zq::TileHeight}, false, false},
        {"a tile of 56 by 32", {56, 32}, false, true},
        {"other tiles since the frame", {zq::TileWidth, zq::TileHeight}, true, true},
    };
    const QRect grid(0, zq::GridTopScreenRow * zq::TileHeight, zq::PlayfieldWidth, zq::GridRows * zq::TileHeight);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LoadTiles();
        Playfield.Clear();
        Tiles[zq::tileAlfal] = Plain(test.alfal.width(), test.alfal.height(), qRgb(255, 0, 255));
        zq::LevelSet full;
        full.LevelGrids.fill(zq::bcAlfal);
        document.ReplaceLevelSet(full, false, "full");
        if (test.tilesReplaced)
            Tiles[zq::tileGrey] = Plain(zq::TileWidth, zq::TileHeight, qRgb(0, 255, 255));
        drawn.clear();
        const zq::LevelSet empty;
        document.ReplaceLevelSet(empty, false, "empty");

        EXPECT_EQ(Playfield.Picture(), zq::DrawLevelPicture(Tiles, empty, 1));
        const bool outsideGrid = std::any_of(drawn.begin(), drawn.end(), [&](const QRect& area) { return !grid.contains(area); });
        EXPECT_EQ(outsideGrid, test.frameDrawn);
    }
}

// A change draws only the cells it touched while every tile is a cell's size; a tile larger than a
// cell spills over the cells right of and below it, which the whole drawing covers again in its order,
// so then a change of more than one cell draws the whole level. Either way the picture is the one a
// whole drawing from scratch gives, after a load, a Fill and an Empty of a region.
TEST_F(PlayfieldTest, AChangeDrawsTheCellsItTouchedAloneOnlyWhileEveryTileIsACellsSize)
{
    const QRect emptied(3 * zq::TileWidth, (4 + zq::GridTopScreenRow) * zq::TileHeight, 6 * zq::TileWidth,
                        6 * zq::TileHeight);   // grid rows 4 to 9, columns 3 to 8
    for (const QSize alfal : {QSize(zq::TileWidth, zq::TileHeight), QSize(56, 32)}) {
        const bool cellSized = alfal == QSize(zq::TileWidth, zq::TileHeight);
        SCOPED_TRACE(cellSized ? "every tile a cell's size" : "a tile of 56 by 32");
        LoadTiles();
        Playfield.Clear();
        Tiles[zq::tileAlfal] = Plain(alfal.width(), alfal.height(), qRgb(255, 0, 255));
        const auto wholeDrawing = [&] { return zq::DrawLevelPicture(Tiles, document.Levels(), document.CurrentLevel()); };

        zq::LevelSet loaded;
        for (const int column : {2, 5, 9, 14}) loaded.LevelGrids[zq::CellIndex(1, column, column)] = zq::bcAlfal;
        document.ReplaceLevelSet(loaded, false, "loaded");
        EXPECT_EQ(Playfield.Picture(), wholeDrawing()) << "load";

        zq::FillLevel(document, zq::bcAlfal);
        EXPECT_EQ(Playfield.Picture(), wholeDrawing()) << "fill";

        drawn.clear();
        document.FillCells(1, {4, 3, 9, 8}, zq::bcEmpty);
        EXPECT_EQ(Playfield.Picture(), wholeDrawing()) << "empty";
        const bool onlyTouched = std::all_of(drawn.begin(), drawn.end(), [&](const QRect& area) { return emptied.contains(area); });
        EXPECT_EQ(onlyTouched, cellSized);
        EXPECT_EQ(drawn.size(), cellSized ? 36u : drawn.size());

        // The level shown anew unchanged: drawn again, and with tiles of a cell's size nothing on the
        // picture changes, so nothing needs repainting.
        drawn.clear();
        repainted.clear();
        document.SetCurrentLevel(1);
        EXPECT_EQ(Playfield.Picture(), wholeDrawing()) << "shown anew";
        EXPECT_EQ(drawn.size(), 256u);
        EXPECT_EQ(repainted.empty(), cellSized);
    }
}

} // namespace
