// The Levels panel's columns follow its width, from 2 to 8, docked or floating: the places, the arrow
// keys and the remembered count follow, and a docked panel takes no room from the window's layout.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <functional>

#include "EditorFixture.h"
#include "ui/ClientLayout.h"
#include "ui/EditorSettings.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/LevelsPanelColumns.h"
#include "ui/PlayfieldImage.h"

namespace zq::test {
namespace {

// Changes the width of the docked or floating panel and checks how many columns it shows, which
// count is remembered and that the window's own controls stay where they were. Widths come from
// AreaWidth, so no pixel size of a column is written into the cases. DragDockTo and the direct
// resizes are followed by Settle, as the count is read only after the layout has caught up. Shown
// is the count laid out now and Stored the one in the settings; the two differ while the window is
// too narrow for the stored count.
class LevelsPanelColumnsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Separate from SetUp, so that a test can destroy the window and start another one with
        // the settings left by the first.
        StartWithPanel();
    }

    // A window of a large screen, with the panel docked beside the layout.
    void StartWithPanel()
    {
        Start();
        window->showNormal();
        window->resize(1600, 900);
        QApplication::processEvents();
        dock = FindPart<QDockWidget>(window, "dockLevels");
        // The action is triggered only for a hidden panel, as a panel already shown could be
        // hidden by it.
        if (!dock->isVisible())
            FindPart<QAction>(window, "LevelsPanel1")->trigger();
        ASSERT_TRUE(dock->isVisible());
        ASSERT_FALSE(dock->isFloating());
        overview = FindPart<TLevelOverview>(window, "levelOverview");
        area = qobject_cast<QScrollArea*>(dock->widget());
        ASSERT_NE(area, nullptr);
        columns = window->findChild<LevelsPanelColumns*>();
        ASSERT_NE(columns, nullptr);
        Settle();
    }

    static void Settle()
    {
        // Handling a resize can post further layout events, so one pass might stop halfway;
        // several short rounds let them run out.
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QTest::qWait(5);
        }
    }
    // The docked panel's area made as wide as the user would drag its edge; the main window keeps it in
    // its bounds.
    void DragDockTo(int areaWidth)
    {
        // resizeDocks() sets the width of the dock, which can be wider than the scroll area in it,
        // so the difference is measured and added.
        const int extra = dock->width() - area->width();
        window->resizeDocks({dock}, {areaWidth + extra}, Qt::Horizontal);
        Settle();
    }
    int Shown() const { return overview->Layout().Columns(); }
    // Gives 0 when nothing is stored, which is no valid count.
    int Stored() const { return EditorSettings().value(QStringLiteral("levelsPanel/columns")).toInt(); }
    QPoint Place(int level) const { return overview->Layout().LevelRect(level).topLeft(); }
    // Where the playfield and the level panel's controls are in the window.
    std::vector<QPoint> LayoutPlaces() const
    {
        std::vector<QPoint> places;
        for (const QWidget* part : std::initializer_list<const QWidget*>{window->imgScreen, window->eLevelNumber,
                                                                         window->btnFill, window->bntEmpty})
            places.push_back(part->mapTo(window.get(), QPoint(0, 0)));
        return places;
    }

    QDockWidget* dock = nullptr;
    TLevelOverview* overview = nullptr;
    QScrollArea* area = nullptr;
    LevelsPanelColumns* columns = nullptr;
};

TEST_F(LevelsPanelColumnsTest, TheColumnsFollowTheDockedPanelsWidthAndTheLayoutStaysWhereItIs)
{
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(area->width(), columns->AreaWidth(2));
    const std::vector<QPoint> layout = LayoutPlaces();
    const int placeWidth = overview->Layout().LevelRect(1).width();
    // One pixel short of five columns still shows four, and half a place more than three shows
    // three. The last two ask for more than eight columns and for less than two, and stop at those
    // limits.
    const struct {
        int width;
        int columns;
    } cases[] = {
        {columns->AreaWidth(4), 4},
        {columns->AreaWidth(5) - 1, 4},   // a column shows only whole
        {columns->AreaWidth(3) + placeWidth / 2, 3},
        {columns->AreaWidth(8) + 3 * placeWidth, 8},
        {columns->AreaWidth(2) - 40, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        DragDockTo(c.width);
        EXPECT_EQ(Shown(), c.columns);
        EXPECT_EQ(Stored(), c.columns);
        EXPECT_GE(area->width(), columns->AreaWidth(c.columns));
        // For eight columns this also shows that the area stops growing, although the drag asked
        // for three places more.
        EXPECT_LT(area->width(), columns->AreaWidth(c.columns + 1));
        // The widget is as wide as its whole columns; width left over in the area is not shared
        // out among them.
        EXPECT_EQ(overview->width(), c.columns * placeWidth);
        // Level columns + 1 starts the second row.
        EXPECT_EQ(Place(c.columns + 1), QPoint(0, Place(1).y() + overview->Layout().LevelRect(1).height()));
        EXPECT_EQ(LayoutPlaces(), layout);
        EXPECT_GE(dock->mapTo(window.get(), QPoint(0, 0)).x(), window->imgScreen->width() + PanelColumnWidth);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(LevelsPanelColumnsTest, TheArrowKeysAndTheCurrentLevelFollowTheColumns)
{
    DragDockTo(columns->AreaWidth(4));
    ASSERT_EQ(Shown(), 4);
    QTest::mouseClick(overview, Qt::LeftButton, {}, overview->Layout().LevelRect(2).center());
    ASSERT_EQ(CurrentLevel(), 2);
    // With four columns a row down is four levels on: 2, 6, 10.
    QTest::keyClick(overview, Qt::Key_Down);
    EXPECT_EQ(CurrentLevel(), 6);
    QTest::keyClick(overview, Qt::Key_Down);
    EXPECT_EQ(CurrentLevel(), 10);
    QTest::keyClick(overview, Qt::Key_Up);
    EXPECT_EQ(CurrentLevel(), 6);
    // The level under a click is the one drawn there.
    QTest::mouseClick(overview, Qt::LeftButton, {}, QPoint(Place(4).x() + 10, Place(4).y() + 20));
    EXPECT_EQ(CurrentLevel(), 4);
    EXPECT_EQ(overview->Layout().LevelAt(Place(8) + QPoint(10, 20)), 8);
}

TEST_F(LevelsPanelColumnsTest, AWindowMadeAnewStartsWithTheColumnsChosen)
{
    DragDockTo(columns->AreaWidth(5));
    ASSERT_EQ(Shown(), 5);
    // The pointers kept by the fixture refer to parts of the old window and are not valid again
    // until StartWithPanel has found the new ones.
    window.reset();
    StartWithPanel();
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(area->width(), columns->AreaWidth(5));
    EXPECT_EQ(Stored(), 5);
}

TEST_F(LevelsPanelColumnsTest, ANarrowerWindowNarrowsThePanelBeforeTheLayoutAndTheRoomBringsItBack)
{
    DragDockTo(columns->AreaWidth(6));
    ASSERT_EQ(Shown(), 6);
    const std::vector<QPoint> layout = LayoutPlaces();
    // Room for the layout and three columns.
    const int narrower = window->imgScreen->width() + PanelColumnWidth + columns->AreaWidth(3) + 30;
    window->resize(narrower, window->height());
    Settle();
    EXPECT_EQ(Shown(), 3);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(LayoutPlaces(), layout);
    EXPECT_GE(dock->mapTo(window.get(), QPoint(0, 0)).x(), window->imgScreen->width() + PanelColumnWidth);
    EXPECT_EQ(Stored(), 6) << "the count the user chose is kept";
    // The narrow window showed 3 without storing it, so the 6 is still there to return to.
    window->resize(1600, window->height());
    Settle();
    EXPECT_EQ(Shown(), 6);
    EXPECT_EQ(Stored(), 6);
}

TEST_F(LevelsPanelColumnsTest, AFloatingPanelsColumnsFollowItsWidthToo)
{
    dock->setFloating(true);
    Settle();
    // Measured after the panel was set floating, since its frame can differ from the docked one.
    const int extra = dock->width() - area->width();
    dock->resize(columns->AreaWidth(7) + extra, 500);
    Settle();
    EXPECT_EQ(Shown(), 7);
    EXPECT_EQ(Stored(), 7);
    // Asks for 400 pixels more than eight columns need; the area must not grow past their width.
    dock->resize(columns->AreaWidth(8) + extra + 400, 500);
    Settle();
    EXPECT_EQ(Shown(), 8);
    EXPECT_LE(area->width(), columns->AreaWidth(8));
}

} // namespace
} // namespace zq::test
