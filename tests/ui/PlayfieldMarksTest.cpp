// What is drawn over the playfield and never into its picture: the grid at every zoom, the outline of
// the cell under the pointer, both remembered; the level's picture and the clipboard's picture hold none
// of it.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include "EditorFixture.h"
#include "ui/OverlayMarks.h"
#include "ui/PlayfieldImage.h"
#include "ui/PlayfieldZoom.h"
#include "view/Playfield.h"

namespace zq::test {
namespace {

class PlayfieldMarksTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
    }

    // The playfield as the widget shows it, and as its picture alone would show at the zoom.
    QImage Shown() const { return window->imgScreen->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage PictureAtZoom() const
    {
        const int scale = window->imgScreen->Scale();
        return window->Playfield().Picture().convertToFormat(QImage::Format_RGB32).scaled(
            PlayfieldWidth * scale, PlayfieldHeight * scale);
    }
    // Whether the outline of the cell under the pointer shows in a grid cell (at 1x).
    bool OutlinedAt(int row, int column) const
    {
        return Shown().pixelColor(column * TileWidth + 1, (row + GridTopScreenRow) * TileHeight + TileHeight / 2) ==
               PointedOutlineColour;
    }
    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window->imgScreen, &leave);
    }
};

TEST_F(PlayfieldMarksTest, TheGridIsOffAndTheHighlightOnAtFirst)
{
    EXPECT_FALSE(Item("ShowGrid1")->isChecked());
    EXPECT_TRUE(Item("HighlightCell1")->isChecked());
    EXPECT_EQ(Item("ShowGrid1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(Shown(), PictureAtZoom());
    QTest::keyClick(window->btnFirst, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(Item("ShowGrid1")->isChecked());
}

TEST_F(PlayfieldMarksTest, TheGridLiesOnTheCellBordersAtEveryZoomAndOnlyOverTheWidget)
{
    const QImage picture = window->Playfield().Picture();
    Item("ShowGrid1")->trigger();
    for (const int scale : {1, 2, 4}) {
        Zoom().SetFactor(scale);
        const QImage shown = Shown();
        const QImage plain = PictureAtZoom();
        const int cellWidth = TileWidth * scale;
        const int cellHeight = TileHeight * scale;
        for (int row = 0; row < GridRows; ++row) {
            const int middleY = (row + GridTopScreenRow) * cellHeight + cellHeight / 2;
            const int topY = (row + GridTopScreenRow) * cellHeight;
            for (int column = 1; column < GridColumns; ++column) {
                const int border = column * cellWidth;
                EXPECT_NE(shown.pixel(border, middleY), plain.pixel(border, middleY))
                    << "no line left of column " << column << " in row " << row << " at " << scale << "x";
                EXPECT_NE(shown.pixel(border + cellWidth / 2, topY), plain.pixel(border + cellWidth / 2, topY))
                    << "no line above row " << row << " at " << scale << "x";
                if (column < GridColumns - 1) {
                    EXPECT_EQ(shown.pixel(border + cellWidth / 2, middleY), plain.pixel(border + cellWidth / 2, middleY))
                        << "the grid covers the inside of cell " << row << ", " << column << " at " << scale << "x";
                }
            }
            // The outer columns are hatched: some of their inside differs, some does not.
            for (const int column : {0, GridColumns - 1}) {
                const QRect cell(column * cellWidth + 1, topY + 1, cellWidth - 2, cellHeight - 2);
                EXPECT_NE(shown.copy(cell), plain.copy(cell)) << "outer column " << column << " row " << row;
            }
        }
        // Nothing above or below the level's rows.
        const int gridTop = GridTopScreenRow * cellHeight;
        const int gridBottom = (GridTopScreenRow + GridRows) * cellHeight;
        EXPECT_EQ(shown.copy(0, 0, shown.width(), gridTop), plain.copy(0, 0, plain.width(), gridTop));
        EXPECT_EQ(shown.copy(0, gridBottom, shown.width(), shown.height() - gridBottom),
                  plain.copy(0, gridBottom, plain.width(), plain.height() - gridBottom));
    }
    EXPECT_EQ(window->Playfield().Picture(), picture) << "the grid went into the level's picture";

    // The clipboard's picture of the level is the level as drawn after a load, without the grid.
    FindPart<QAction>(window, "CopyLevel1")->trigger();
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, DrawLevelPicture(window->Playfield().Tiles(), Levels(), 1).convertToFormat(QImage::Format_RGB32));

    Item("ShowGrid1")->trigger();
    EXPECT_EQ(Shown(), PictureAtZoom());
}

TEST_F(PlayfieldMarksTest, TheEditableCellUnderThePointerIsOutlinedWhileNoButtonIsHeld)
{
    const QImage picture = window->Playfield().Picture();
    MoveOnPlayfield(CellX(5), CellY(3), Qt::NoButton);
    EXPECT_TRUE(OutlinedAt(3, 5));
    EXPECT_EQ(window->Playfield().Picture(), picture) << "the outline went into the level's picture";
    struct Case {
        const char* what;
        int x;
        int y;
        std::function<void()> act;
    };
    const Case nothing[] = {
        {"over the wall column", CellX(0), CellY(3), nullptr},
        {"over the right wall column", CellX(15), CellY(7), nullptr},
        {"above the level", CellX(5), 20, nullptr},
        {"below the level", CellX(5), CellY(17), nullptr},
    };
    for (const Case& c : nothing) {
        MoveOnPlayfield(CellX(5), CellY(3), Qt::NoButton);
        MoveOnPlayfield(c.x, c.y, Qt::NoButton);
        EXPECT_EQ(Shown(), PictureAtZoom()) << c.what;
    }

    // A press hides it until the release; a button held during a move keeps it hidden.
    MoveOnPlayfield(CellX(6), CellY(4), Qt::NoButton);
    ASSERT_TRUE(OutlinedAt(4, 6));
    PressOnPlayfield(CellX(6), CellY(4), Qt::RightButton);
    EXPECT_FALSE(OutlinedAt(4, 6));
    MoveOnPlayfield(CellX(7), CellY(4), Qt::RightButton);
    EXPECT_FALSE(OutlinedAt(4, 7));
    ReleaseOnPlayfield(CellX(7), CellY(4), Qt::RightButton);
    EXPECT_TRUE(OutlinedAt(4, 7));
    Leave();
    EXPECT_FALSE(OutlinedAt(4, 7));

    Item("HighlightCell1")->trigger();
    MoveOnPlayfield(CellX(6), CellY(4), Qt::NoButton);
    EXPECT_EQ(Shown(), PictureAtZoom());
}

TEST_F(PlayfieldMarksTest, TheGridAndTheHighlightAreRemembered)
{
    Item("ShowGrid1")->trigger();
    Item("HighlightCell1")->trigger();
    window.reset();
    Start();
    EXPECT_TRUE(Item("ShowGrid1")->isChecked());
    EXPECT_FALSE(Item("HighlightCell1")->isChecked());
    EXPECT_NE(Shown(), PictureAtZoom()) << "the grid remembered is not drawn";
    MoveOnPlayfield(CellX(5), CellY(3), Qt::NoButton);
    EXPECT_FALSE(OutlinedAt(3, 5));
}

} // namespace
} // namespace zq::test
