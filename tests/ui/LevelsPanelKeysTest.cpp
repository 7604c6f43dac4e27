// The Levels panel by keyboard and by a drag: the arrow keys go from level to level as the places are
// laid out, Shift extends the selection, Delete clears, Ctrl+Up and Ctrl+Down move the current level,
// the Menu key opens the panel's menu; the panel keeps the current level in view, scrolls while a drag
// is held at its edge, and Esc cancels a drag.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "EditorFixture.h"
#include "ui/LevelOverviewWidget.h"

namespace zq::test {
namespace {

class LevelsPanelKeysTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
        // The panel shows about half the levels there.
        ShowLevelsPanelDocked();
        ASSERT_FALSE(HasFatalFailure());
        overview = FindPart<TLevelOverview>(window, "levelOverview");
        area = qobject_cast<QScrollArea*>(FindPart<QDockWidget>(window, "dockLevels")->widget());
        ASSERT_NE(area, nullptr);
        WaitUntil([&] { return area->viewport()->height() > 100; });
        ASSERT_LT(area->viewport()->height(), overview->height()) << "the panel shows all the levels at once";
        QTest::mouseClick(overview, Qt::LeftButton, {}, Centre(1));
        ASSERT_TRUE(overview->hasFocus());
    }

    static void WaitUntil(const std::function<bool()>& condition)
    {
        for (int tries = 0; tries < 300 && !condition(); ++tries)
            QTest::qWait(10);
    }
    QPoint Centre(int level) const { return overview->Layout().LevelRect(level).center(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Whether the place of a level is wholly in the panel's view.
    bool InView(int level) const
    {
        const QRect place = overview->Layout().LevelRect(level);
        const QRect shown(overview->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
        return shown.contains(place);
    }
    void MoveWithButton(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, overview->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(overview, &move);
    }
    std::vector<std::string> Names() const { return {Levels().LevelNames.begin(), Levels().LevelNames.end()}; }

    TLevelOverview* overview = nullptr;
    QScrollArea* area = nullptr;
};

TEST_F(LevelsPanelKeysTest, ArrowKeysGoThroughThePlacesAsTheyAreLaidOutAndShowEachLevel)
{
    ASSERT_EQ(overview->Layout().Columns(), 2);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int level;
        std::vector<int> selected;
    } steps[] = {
        {Qt::Key_Right, {}, 2, {2}},
        {Qt::Key_Down, {}, 4, {4}},
        {Qt::Key_Left, {}, 3, {3}},
        {Qt::Key_Up, {}, 1, {1}},
        {Qt::Key_Up, {}, 1, {1}},          // no row above
        {Qt::Key_Left, {}, 1, {1}},
        {Qt::Key_Down, Qt::ShiftModifier, 3, {1, 2, 3}},
        {Qt::Key_Right, Qt::ShiftModifier, 4, {1, 2, 3, 4}},
        {Qt::Key_Up, Qt::ShiftModifier, 2, {1, 2}},
        {Qt::Key_Right, {}, 3, {3}},
        {Qt::Key_End, {}, 32, {32}},
        {Qt::Key_Right, {}, 32, {32}},
        {Qt::Key_Down, {}, 32, {32}},
        {Qt::Key_Up, Qt::ShiftModifier, 30, {30, 31, 32}},
        {Qt::Key_Home, {}, 1, {1}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << QKeySequence(step.key | step.modifiers).toString().toStdString()
                                        << " to level " << step.level);
        Key(step.key, step.modifiers);
        EXPECT_EQ(CurrentLevel(), step.level);
        EXPECT_EQ(window->eLevelNumber->text(), QString::number(step.level));
        EXPECT_EQ(FindPart<TLevelOverview>(window, "levelOverview")->SelectedLevels(), step.selected);
        EXPECT_TRUE(InView(step.level));
        EXPECT_TRUE(overview->hasFocus());
    }
    EXPECT_FALSE(window->Session().History().canUndo());
}

// The window's shortcuts on the same keys wait while the panel has the focus.
TEST_F(LevelsPanelKeysTest, ThePanelKeepsItsKeysBeforeTheWindowsShortcuts)
{
    QAction other(window.get());
    int triggered = 0;
    other.setShortcuts({QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Delete),
                        QKeySequence(Qt::CTRL | Qt::Key_Down), QKeySequence(Qt::SHIFT | Qt::Key_Left)});
    window->addAction(&other);
    QObject::connect(&other, &QAction::triggered, [&] { ++triggered; });
    Key(Qt::Key_Right);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(CurrentLevel(), 2);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Levels().LevelNames[1], "     ");
    EXPECT_EQ(triggered, 0);
    // Elsewhere the window's shortcut has them.
    window->btnFill->setFocus();
    Key(Qt::Key_Delete);
    EXPECT_EQ(triggered, 1);
}

TEST_F(LevelsPanelKeysTest, DeleteClearsTheSelectedLevelsAndCtrlUpAndDownMoveTheCurrentOneInOneStep)
{
    const std::vector<std::string> loaded = Names();
    Key(Qt::Key_Down);
    Key(Qt::Key_Down, Qt::ShiftModifier);   // levels 3 to 5
    Key(Qt::Key_Delete);
    for (int level = 1; level <= 6; ++level)
        EXPECT_EQ(Names()[static_cast<std::size_t>(level - 1)],
                  level >= 3 && level <= 5 ? "     " : loaded[static_cast<std::size_t>(level - 1)])
            << "level " << level;
    FindPart<QAction>(window, "Undo1")->trigger();
    ASSERT_EQ(Names(), loaded);

    const struct {
        Qt::Key key;
        int from, to;
    } moves[] = {{Qt::Key_Down, 5, 6}, {Qt::Key_Up, 6, 5}, {Qt::Key_Up, 5, 4}};
    for (const auto& move : moves) {
        SCOPED_TRACE(testing::Message() << "from " << move.from << " to " << move.to);
        ASSERT_EQ(CurrentLevel(), move.from);
        const std::vector<std::string> before = Names();
        const int steps = window->Session().History().index();
        Key(move.key, Qt::ControlModifier);
        EXPECT_EQ(CurrentLevel(), move.to);
        EXPECT_EQ(Names()[static_cast<std::size_t>(move.to - 1)], before[static_cast<std::size_t>(move.from - 1)]);
        EXPECT_EQ(Names()[static_cast<std::size_t>(move.from - 1)], before[static_cast<std::size_t>(move.to - 1)]);
        EXPECT_EQ(window->Session().History().index(), steps + 1);
    }
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_EQ(CurrentLevel(), 5);
    // At the ends there is no place to move to.
    Key(Qt::Key_Home);
    const std::vector<std::string> first = Names();
    Key(Qt::Key_Up, Qt::ControlModifier);
    Key(Qt::Key_End);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Names(), first);
}

TEST_F(LevelsPanelKeysTest, TheMenuKeyAndShiftF10OpenThePanelsMenuAtTheCurrentLevel)
{
    Key(Qt::Key_Down);
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::SHIFT, Qt::Key_F10)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QString opened;
        QTimer::singleShot(10, [&] {
            for (int tries = 0; tries < 200 && QApplication::activePopupWidget() == nullptr; ++tries)
                QTest::qWait(10);
            if (QWidget* menu = QApplication::activePopupWidget()) {
                opened = menu->objectName();
                menu->close();
            }
        });
        QTest::keyClick(overview, key.key(), key.keyboardModifiers());
        EXPECT_EQ(opened, QStringLiteral("levelContextMenu"));
        EXPECT_EQ(CurrentLevel(), 3);
    }
}

// In the Levels panel Paste is levels and says so, also while the clipboard holds rows of cells (which
// then are no levels to paste: a message, and nothing changes); elsewhere such rows are pasted as cells.
TEST_F(LevelsPanelKeysTest, PasteInThePanelIsAlwaysLevels)
{
    QApplication::clipboard()->setText(QStringLiteral("#o.\n.A#\n"));
    const LevelSet before = Levels();
    const auto panelMenuItem = [&] {
        QString text;
        QTimer::singleShot(10, [&] {
            for (int tries = 0; tries < 200 && QApplication::activePopupWidget() == nullptr; ++tries)
                QTest::qWait(10);
            if (QWidget* menu = QApplication::activePopupWidget()) {
                if (auto* item = menu->findChild<QAction*>(QStringLiteral("PanelPasteLevel1"))) {
                    text = item->text();
                    menu->close();
                    item->trigger();
                    return;
                }
                menu->close();
            }
        });
        Key(Qt::Key_Menu);
        return text;
    };
    const struct {
        const char* what;
        std::function<QString()> paste;
    } cases[] = {
        {"Ctrl+V", [&] {
             emit FindPart<QMenu>(window, "Edit1")->aboutToShow();
             const QString text = FindPart<QAction>(window, "PasteLevel1")->text();
             Key(Qt::Key_V, Qt::ControlModifier);
             return text;
         }},
        {"the panel's menu", panelMenuItem},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        overview->setFocus();
        EXPECT_EQ(c.paste(), "&Paste level");
        EXPECT_TRUE(Levels() == before);
        EXPECT_EQ(window->Session().History().count(), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("no levels to paste"))) << messages[0].text.toStdString();
    }
    // Outside the panel the rows are cells.
    window->btnFirst->setFocus();
    emit FindPart<QMenu>(window, "Edit1")->aboutToShow();
    EXPECT_EQ(FindPart<QAction>(window, "PasteLevel1")->text(), "&Paste cells");
}

// Going to a level by other means scrolls the panel to it too.
TEST_F(LevelsPanelKeysTest, ThePanelKeepsTheCurrentLevelInViewWhereverTheLevelChanges)
{
    const struct {
        const char* what;
        std::function<void()> act;
        int level;
    } steps[] = {
        {"Ctrl+End", [&] {
             window->btnFill->setFocus();
             Key(Qt::Key_End, Qt::ControlModifier);
         }, 32},
        {"PageUp", [&] { Key(Qt::Key_PageUp); }, 31},
        {"Ctrl+Home", [&] { Key(Qt::Key_Home, Qt::ControlModifier); }, 1},
        {"a typed number", [&] {
             TypeLevelNumber(QStringLiteral("27"));
             Key(Qt::Key_Return);
         }, 27},
        {"PageDown", [&] { Key(Qt::Key_PageDown); }, 28},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        ASSERT_EQ(CurrentLevel(), step.level);
        EXPECT_TRUE(InView(step.level));
    }
}

// The focus leaving the panel, by Tab, Shift+Tab or a click elsewhere, leaves the current level where
// the panel shows it.
TEST_F(LevelsPanelKeysTest, ThePanelKeepsTheCurrentLevelInViewWhenTheFocusLeavesIt)
{
    const struct {
        const char* what;
        std::function<void()> leave;
    } ways[] = {
        {"Tab", [&] { Key(Qt::Key_Tab); }},
        {"Shift+Tab", [&] { Key(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click on a button", [&] { Click(window->btnFill); }},
    };
    for (const int level : {1, 30}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.what) + ", level " + std::to_string(level));
            QTest::mouseClick(overview, Qt::LeftButton, {}, Centre(CurrentLevel()));
            Key(level == 1 ? Qt::Key_Home : Qt::Key_End);
            Key(level == 1 ? Qt::Key_Right : Qt::Key_Left);
            Key(level == 1 ? Qt::Key_Left : Qt::Key_Right);
            ASSERT_EQ(CurrentLevel(), level == 1 ? 1 : 32);
            ASSERT_TRUE(overview->hasFocus());
            const int scrolled = area->verticalScrollBar()->value();
            way.leave();
            ASSERT_FALSE(overview->hasFocus());
            EXPECT_TRUE(InView(CurrentLevel()));
            EXPECT_EQ(area->verticalScrollBar()->value(), scrolled);
        }
    }
}

// Held at the bottom edge, a drag scrolls the panel to the places below; released there, the level goes
// to the place under the pointer.
TEST_F(LevelsPanelKeysTest, ADragHeldAtAnEdgeScrollsThePanel)
{
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    const std::string moved = Levels().LevelNames[0];
    QTest::mousePress(overview, Qt::LeftButton, {}, Centre(1));
    MoveWithButton(Centre(3));
    const int bottom = overview->mapFrom(area->viewport(), QPoint(0, area->viewport()->height() - 4)).y();
    MoveWithButton(QPoint(Centre(32).x(), bottom));
    WaitUntil([&] { return bar->value() == bar->maximum(); });
    ASSERT_EQ(bar->value(), bar->maximum());
    // The pointer stayed where it was while the places moved under it.
    const QPoint over32(Centre(32).x(),
                        overview->mapFrom(area->viewport(), QPoint(0, area->viewport()->height() - 4)).y());
    ASSERT_EQ(overview->Layout().LevelAt(over32), 32);
    MoveWithButton(over32);
    QTest::mouseRelease(overview, Qt::LeftButton, {}, over32);
    EXPECT_EQ(Levels().LevelNames[31], moved);
    EXPECT_EQ(CurrentLevel(), 32);

    // And back up at the top edge.
    QTest::mousePress(overview, Qt::LeftButton, {}, Centre(32));
    const int top = overview->mapFrom(area->viewport(), QPoint(0, 2)).y();
    MoveWithButton(QPoint(Centre(31).x(), top + 20));
    MoveWithButton(QPoint(Centre(31).x(), top));
    WaitUntil([&] { return bar->value() == 0; });
    EXPECT_EQ(bar->value(), 0);
    Key(Qt::Key_Escape);
}

// A click on a level that shows only in part goes to it without scrolling under the button: the release,
// a few pixels off, moves nothing.
TEST_F(LevelsPanelKeysTest, AClickOnALevelShownInPartMovesNothing)
{
    const int bottom = overview->mapFrom(area->viewport(), QPoint(0, area->viewport()->height() - 3)).y();
    const int level = overview->Layout().LevelAt(QPoint(Centre(1).x(), bottom));
    ASSERT_NE(level, 0);
    ASSERT_FALSE(InView(level));
    const std::vector<std::string> before = Names();
    const int scrolled = area->verticalScrollBar()->value();
    const QPoint at(Centre(1).x(), bottom);
    QTest::mousePress(overview, Qt::LeftButton, {}, at);
    EXPECT_EQ(area->verticalScrollBar()->value(), scrolled);
    MoveWithButton(at + QPoint(1, 2));
    QTest::mouseRelease(overview, Qt::LeftButton, {}, at + QPoint(1, 2));
    EXPECT_EQ(CurrentLevel(), level);
    EXPECT_EQ(Names(), before);
}

TEST_F(LevelsPanelKeysTest, EscDuringADragCancelsItAndTheReleaseDropsNothing)
{
    const std::vector<std::string> before = Names();
    const int steps = window->Session().History().count();
    QTest::mousePress(overview, Qt::LeftButton, {}, Centre(3));
    MoveWithButton(Centre(5));
    MoveWithButton(Centre(7));
    const QImage dragging = overview->Picture();
    Key(Qt::Key_Escape);
    EXPECT_NE(overview->Picture(), dragging) << "the drop place is still shown";
    MoveWithButton(Centre(8));
    QTest::mouseRelease(overview, Qt::LeftButton, {}, Centre(8));
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(window->Session().History().count(), steps);
    EXPECT_EQ(CurrentLevel(), 3);
    // Without a drag, Esc in the panel changes nothing either.
    Key(Qt::Key_Escape);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(window->Session().History().count(), steps);
    EXPECT_EQ(CurrentLevel(), 3);
}

} // namespace
} // namespace zq::test
