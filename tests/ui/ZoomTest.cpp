// The zoom of the playfield: the factors, the keys and the wheel, the panel beside the playfield and
// whole in view, zoom to fit, crisp pixels, presses mapped back to cells at every factor, and the factor
// remembered.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "EditorFixture.h"
#include "ui/PlayfieldImage.h"
#include "ui/PlayfieldZoom.h"
#include "ui/StatusLine.h"
#include "view/Playfield.h"

namespace zq::test {
namespace {

class ZoomTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
    }
    int Factor() const { return Zoom().Factor(); }
    // The window at a size, as a window manager gives it, with the Levels panel docked beside the
    // layout or not.
    void SetWindowSize(QSize size, bool levelsPanel = false)
    {
        window->showNormal();
        if (FindPart<QAction>(window, "LevelsPanel1")->isChecked())
            FindPart<QAction>(window, "LevelsPanel1")->trigger();
        window->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(window->size(), size);
        if (levelsPanel) {
            FindPart<QAction>(window, "LevelsPanel1")->trigger();
            ASSERT_TRUE(FindPart<QDockWidget>(window, "dockLevels")->isVisible());
            ASSERT_FALSE(FindPart<QDockWidget>(window, "dockLevels")->isFloating());
        }
        QApplication::processEvents();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    void Wheel(int angle, Qt::KeyboardModifiers modifiers, QPointF at = QPointF(50, 50))
    {
        QWheelEvent wheel(at, window->imgScreen->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->imgScreen, &wheel);
    }
};

TEST_F(ZoomTest, StartsAtActualSizeWithTheLayoutOfTheEditor)
{
    EXPECT_EQ(Factor(), 1);
    EXPECT_EQ(window->imgScreen->geometry(), QRect(0, 0, 448, 384));
    EXPECT_EQ(window->Label1->geometry(), QRect(448, 0, 158, 16));
    EXPECT_EQ(window->cbOrokElet->geometry(), QRect(448, 360, 97, 17));
    EXPECT_EQ(Item("ZoomIn1")->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    EXPECT_EQ(Item("ZoomOut1")->shortcut(), QKeySequence(QKeySequence::ZoomOut));
    EXPECT_EQ(Item("ActualSize1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
}

// In a window too small even for the layout at actual size, the layout grows with the playfield and the
// client area scrolls it all.
TEST_F(ZoomTest, KeysAndTheWheelStepWholeFactorsFromOneToFourWithThePanelBesideThePlayfield)
{
    SetWindowSize({500, 300});
    const QRect label1 = window->Label1->geometry();
    const QRect fill = window->btnFill->geometry();
    struct Step {
        const char* what;
        std::function<void()> act;
        int factor;
    };
    const Step steps[] = {
        {"Ctrl++", [&] { Key(Qt::Key_Plus); }, 2},
        {"Ctrl+=", [&] { Key(Qt::Key_Equal); }, 3},
        {"Ctrl+wheel away", [&] { Wheel(120, Qt::ControlModifier); }, 4},
        {"Ctrl++ at 4", [&] { Key(Qt::Key_Plus); }, 4},
        {"wheel without Ctrl", [&] { Wheel(-120, {}); }, 4},
        {"Ctrl+-", [&] { Key(Qt::Key_Minus); }, 3},
        {"half a notch", [&] { Wheel(-60, Qt::ControlModifier); }, 3},
        {"the other half", [&] { Wheel(-60, Qt::ControlModifier); }, 2},
        {"Ctrl+0", [&] { Key(Qt::Key_0); }, 1},
        {"Ctrl+- at 1", [&] { Key(Qt::Key_Minus); }, 1},
        {"View, Zoom in", [&] { Item("ZoomIn1")->trigger(); }, 2},
    };
    for (const Step& step : steps) {
        step.act();
        ASSERT_EQ(Factor(), step.factor) << step.what;
        const int grown = 448 * (step.factor - 1);
        EXPECT_EQ(window->imgScreen->geometry(), QRect(0, 0, 448 * step.factor, 384 * step.factor)) << step.what;
        EXPECT_EQ(window->Label1->geometry(), label1.translated(grown, 0)) << step.what;
        EXPECT_EQ(window->btnFill->geometry(), fill.translated(grown, 0)) << step.what;
        EXPECT_EQ(FindPart<QScrollArea>(window, "clientArea")->widget()->size(), QSize(606 + grown, 384 * step.factor)) << step.what;
        EXPECT_EQ(Item("ZoomIn1")->isEnabled(), step.factor < 4) << step.what;
        EXPECT_EQ(Item("ZoomOut1")->isEnabled(), step.factor > 1) << step.what;
    }
}

TEST_F(ZoomTest, PressesMapBackToThePicturePixelsAndCellsAtEveryFactor)
{
    std::vector<QPoint> reported;
    QObject::connect(window->imgScreen, &TPlayfieldImage::mouseDown, window.get(),
                     [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { reported.emplace_back(x, y); });
    // The first and the last picture pixel of cells across the playfield, hit at the first and the last
    // screen pixel of their blocks ((0, 0) itself is no place for QTest, which takes it for the middle).
    const QPoint pixels[] = {{0, 1}, {27, 15}, {28, 48}, {55, 63}, {3 * 28, 10 * 16 + 15}, {14 * 28 + 27, 18 * 16 + 15},
                             {447, 383}};
    for (int factor = 1; factor <= 4; ++factor) {
        Zoom().SetFactor(factor);
        for (const QPoint pixel : pixels) {
            for (const int within : {0, factor - 1}) {
                reported.clear();
                QTest::mousePress(window->imgScreen, Qt::MiddleButton, {}, pixel * factor + QPoint(within, within));
                QTest::mouseRelease(window->imgScreen, Qt::MiddleButton, {}, pixel * factor + QPoint(within, within));
                ASSERT_EQ(reported.size(), 1u);
                EXPECT_EQ(reported[0], pixel) << "factor " << factor << ", pixel " << pixel.x() << "," << pixel.y()
                                              << " + " << within;
            }
        }
        // A real press paints the cell under it, and no other.
        Click(window->bntEmpty);
        const int row = factor * 3, column = factor + 2;
        QTest::mouseClick(window->imgScreen, Qt::LeftButton, {},
                          QPoint((column * 28 + 27) * factor + factor - 1, ((row + 3) * 16) * factor));
        for (int r = 0; r < 16; ++r)
            for (int c = 1; c < 15; ++c)
                ASSERT_EQ(Document().CurrentCell(r, c), r == row && c == column ? bcColoured : bcEmpty)
                    << "factor " << factor << ", cell " << r << "," << c;
    }
}

// The window has the pointer finer than a whole pixel (a scaled screen, a tablet, a Wayland pointer),
// the widget only rounded: a press in the right or bottom half of a cell's last pixel is in that cell.
TEST_F(ZoomTest, APressAnywhereInACellsLastPixelIsInThatCell)
{
    QWindow* shown = window->windowHandle();
    ASSERT_NE(shown, nullptr);
    for (const int factor : {1, 2}) {
        Zoom().SetFactor(factor);
        QApplication::processEvents();
        const QPointF origin = window->imgScreen->mapTo(window.get(), QPointF(0, 0));
        const int row = 4, column = 6;
        const QPointF cellTopLeft = origin + QPointF(column * 28, (row + 3) * 16) * factor;
        const QPointF lastPixel = cellTopLeft + QPointF(28, 16) * factor - QPointF(1, 1);
        for (const QPointF within : {QPointF(0.75, 0.75), QPointF(0.5, 0.9), QPointF(0.99, 0.25)}) {
            Click(window->bntEmpty);
            const QPointF at = lastPixel + within;
            const QPointF global = shown->mapToGlobal(at);
            qt_handleMouseEvent(shown, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, 1000);
            qt_handleMouseEvent(shown, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, 1010);
            QApplication::processEvents();
            for (int r = 0; r < 16; ++r)
                for (int c = 1; c < 15; ++c)
                    ASSERT_EQ(Document().CurrentCell(r, c), r == row && c == column ? bcColoured : bcEmpty)
                        << "factor " << factor << ", at " << within.x() << "," << within.y() << " in the last pixel, cell "
                        << r << "," << c;
        }
    }
}

// The pointer stays still while the wheel, the keys or the menu zoom: the status line tells the cell now
// under it, and nothing once the picture has shrunk away from under it.
TEST_F(ZoomTest, TheStatusLineFollowsTheCellUnderAStillPointerAcrossAZoom)
{
    const QPoint at(CellX(10), CellY(10));
    QTest::mouseMove(window->imgScreen, at);
    ASSERT_TRUE(FindPart<StatusLine>(window, "statusLine")->cellLabel->text().startsWith("Column 11, row 11:"))
        << FindPart<StatusLine>(window, "statusLine")->cellLabel->text().toStdString();
    const struct {
        const char* what;
        std::function<void()> zoom;
        int factor;
        const char* cell;
    } steps[] = {
        {"Ctrl+wheel away", [&] { Wheel(120, Qt::ControlModifier, at); }, 2, "Column 6, row 4:"},
        {"Ctrl+wheel away", [&] { Wheel(120, Qt::ControlModifier, at); }, 3, "Column 4, row 2:"},
        {"Ctrl+wheel back two notches", [&] { Wheel(-240, Qt::ControlModifier, at); }, 1, "Column 11, row 11:"},
        {"Ctrl++", [&] { Key(Qt::Key_Plus); }, 2, "Column 6, row 4:"},
        {"Ctrl++ again", [&] { Key(Qt::Key_Plus); }, 3, "Column 4, row 2:"},
        {"Ctrl+-", [&] { Key(Qt::Key_Minus); }, 2, "Column 6, row 4:"},
        {"View, Actual size", [&] { Item("ActualSize1")->trigger(); }, 1, "Column 11, row 11:"},
        {"View, Zoom in", [&] { Item("ZoomIn1")->trigger(); }, 2, "Column 6, row 4:"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.zoom();
        ASSERT_EQ(Factor(), step.factor);
        EXPECT_TRUE(FindPart<StatusLine>(window, "statusLine")->cellLabel->text().startsWith(QString::fromLatin1(step.cell)))
            << FindPart<StatusLine>(window, "statusLine")->cellLabel->text().toStdString();
    }
}

// A scroll of the magnified playfield under a still pointer (the wheel, a scroll bar): the status line
// follows the cell now under the pointer, as after a zoom.
TEST_F(ZoomTest, TheStatusLineFollowsTheCellUnderAStillPointerAcrossAScroll)
{
    SetWindowSize(QSize(1024, 700));
    Zoom().SetFactor(4);
    QApplication::processEvents();
    QScrollBar* const bar = FindPart<QScrollArea>(window, "playfieldArea")->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const QPoint at(200, 200);
    QTest::mouseMove(window->imgScreen, at);
    const QPoint pointer = window->imgScreen->mapToGlobal(at);
    const QString before = FindPart<StatusLine>(window, "statusLine")->cellLabel->text();
    ASSERT_TRUE(before.startsWith(QStringLiteral("Column"))) << before.toStdString();
    const struct {
        const char* what;
        std::function<void()> scroll;
    } scrolls[] = {
        {"the wheel", [&] {
             // As the wheel over the playfield reaches the area that scrolls it.
             QWidget* const viewport = FindPart<QScrollArea>(window, "playfieldArea")->viewport();
             const QPointF over = viewport->mapFromGlobal(QPointF(pointer));
             QWheelEvent wheel(over, QPointF(pointer), QPoint(), QPoint(0, -240), Qt::NoButton, {},
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(viewport, &wheel);
         }},
        {"the scroll bar", [&] { bar->setValue(bar->value() + 3 * 16 * 4); }},
        {"the scroll bar back", [&] { bar->setValue(0); }},
    };
    QString shown = before;
    for (const auto& scroll : scrolls) {
        SCOPED_TRACE(scroll.what);
        const int value = bar->value();
        scroll.scroll();
        ASSERT_NE(bar->value(), value);
        const QString followed = FindPart<StatusLine>(window, "statusLine")->cellLabel->text();
        EXPECT_NE(followed, shown);
        // What a move of the pointer to where it is now would show.
        QTest::mouseMove(window->imgScreen, window->imgScreen->mapFromGlobal(pointer));
        EXPECT_EQ(followed, FindPart<StatusLine>(window, "statusLine")->cellLabel->text());
        shown = followed;
    }
}

// A pointer over a cell at 2x that lies past the picture at 1x: the status line goes empty
// when the picture shrinks away from under it.
TEST_F(ZoomTest, APointerThatThePictureShrinksAwayFromLeavesTheStatusLineEmpty)
{
    Zoom().SetFactor(2);
    QTest::mouseMove(window->imgScreen, QPoint(500, 300));
    ASSERT_FALSE(FindPart<StatusLine>(window, "statusLine")->cellLabel->text().isEmpty());
    Key(Qt::Key_Minus);
    ASSERT_EQ(Factor(), 1);
    EXPECT_TRUE(FindPart<StatusLine>(window, "statusLine")->cellLabel->text().isEmpty()) << FindPart<StatusLine>(window, "statusLine")->cellLabel->text().toStdString();
}

TEST_F(ZoomTest, EveryPicturePixelIsShownAsASquareBlockWithoutSmoothing)
{
    for (int factor = 2; factor <= 4; ++factor) {
        Zoom().SetFactor(factor);
        const QImage shown = window->imgScreen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = window->Playfield()
                                    .Picture()
                                    .scaled(448 * factor, 384 * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, expected) << "factor " << factor;
    }
}

TEST_F(ZoomTest, TheFactorChosenIsRememberedForTheNextRun)
{
    Key(Qt::Key_Plus);
    Key(Qt::Key_Plus);
    ASSERT_EQ(Factor(), 3);
    window.reset();
    Start();
    EXPECT_EQ(Factor(), 3);
    EXPECT_EQ(window->imgScreen->size(), QSize(448 * 3, 384 * 3));
    EXPECT_EQ(window->Label1->x(), FindPart<QScrollArea>(window, "playfieldArea")->width());
}

// Window sizes of common screens, the window filling the screen, with the Levels panel docked or not.
struct ScreenCase {
    QSize window;
    bool levelsPanel;
    int fittingFactor;
};
const ScreenCase ScreenCases[] = {
    {{1920, 1080}, false, 2}, {{1920, 1080}, true, 2}, {{1366, 768}, false, 1}, {{1366, 768}, true, 1},
    {{1280, 720}, false, 1},  {{1280, 720}, true, 1},  {{1600, 1300}, false, 3}, {{1600, 1300}, true, 2},
    {{2560, 1700}, false, 4},
};

std::string Describe(const ScreenCase& screen)
{
    return std::to_string(screen.window.width()) + "x" + std::to_string(screen.window.height()) +
           (screen.levelsPanel ? " with the Levels panel" : "");
}

// From 2x on, the level panel stays whole in view beside the playfield, which scrolls in its own area
// where it is larger than the room left; at 1x the layout is the one of actual size.
TEST_F(ZoomTest, AMagnifiedPlayfieldScrollsBesideTheWholePanel)
{
    for (const ScreenCase& screen : ScreenCases) {
        SetWindowSize(screen.window, screen.levelsPanel);
        for (int factor = 1; factor <= 4; ++factor) {
            SCOPED_TRACE(Describe(screen) + " at " + std::to_string(factor) + "x");
            Zoom().SetFactor(factor);
            QApplication::processEvents();
            const QRect view = FindPart<QScrollArea>(window, "clientArea")->viewport()->rect();
            const QWidget* layout = FindPart<QScrollArea>(window, "clientArea")->widget();
            if (factor == 1) {
                EXPECT_EQ(window->Label1->geometry(), QRect(448, 0, 158, 16));
                EXPECT_EQ(layout->size(), QSize(606, 384));
            }
            EXPECT_FALSE(FindPart<QScrollArea>(window, "clientArea")->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(FindPart<QScrollArea>(window, "clientArea")->verticalScrollBar()->isVisible());
            const QWidget* const panel[] = {window->Label1, window->cbBonus, window->cbRepeat, window->bntEmpty,
                                            window->cbOrokElet};
            for (const QWidget* control : panel) {
                const QRect shown(control->mapTo(FindPart<QScrollArea>(window, "clientArea")->viewport(), QPoint(0, 0)), control->size());
                EXPECT_TRUE(view.contains(shown)) << control->objectName().toStdString();
            }
            // The panel right beside the playfield's area, which shows as much of the playfield as fits.
            const QRect area = FindPart<QScrollArea>(window, "playfieldArea")->geometry();
            EXPECT_EQ(window->Label1->x(), area.right() + 1);
            EXPECT_EQ(window->cbOrokElet->x(), area.right() + 1);
            const QSize picture = window->imgScreen->size();
            const bool whole = area.size() == picture;
            EXPECT_EQ(whole, 448 * factor + 158 <= view.width() && 384 * factor <= view.height());
            EXPECT_EQ(FindPart<QScrollArea>(window, "playfieldArea")->horizontalScrollBar()->isVisible(), picture.width() > area.width());
            EXPECT_EQ(FindPart<QScrollArea>(window, "playfieldArea")->verticalScrollBar()->isVisible(),
                      picture.height() > FindPart<QScrollArea>(window, "playfieldArea")->viewport()->height());
        }
    }
}

// Zoom to fit sets once the largest factor at which the whole playfield shows beside the panel, and
// beside the Levels panel where that is docked.
TEST_F(ZoomTest, ZoomToFitTakesTheLargestFactorThatShowsTheWholePlayfield)
{
    EXPECT_EQ(Item("ZoomToFit1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_9));
    for (const ScreenCase& screen : ScreenCases) {
        SCOPED_TRACE(Describe(screen));
        SetWindowSize(screen.window, screen.levelsPanel);
        Zoom().SetFactor(screen.fittingFactor == 4 ? 1 : 4);
        Key(Qt::Key_9);
        ASSERT_EQ(Factor(), screen.fittingFactor);
        QApplication::processEvents();
        EXPECT_EQ(FindPart<QScrollArea>(window, "playfieldArea")->size(), window->imgScreen->size()) << "the playfield is not whole";
        if (screen.fittingFactor < 4) {
            Zoom().SetFactor(screen.fittingFactor + 1);
            QApplication::processEvents();
            EXPECT_NE(FindPart<QScrollArea>(window, "playfieldArea")->size(), window->imgScreen->size()) << "a larger factor fits";
        }
    }
    // Once: a larger window keeps the factor.
    SetWindowSize({1366, 768});
    Key(Qt::Key_9);
    ASSERT_EQ(Factor(), 1);
    SetWindowSize({2560, 1600});
    EXPECT_EQ(Factor(), 1);
}

} // namespace
} // namespace zq::test
