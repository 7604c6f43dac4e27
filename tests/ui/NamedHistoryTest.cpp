// The history names its steps: Edit, Undo and Redo say what they take back or do again, the History
// panel lists the steps and goes back or forward to the one clicked, and the changes of one attribute
// of one level that follow each other are one step.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QIcon>
#include <QUndoStack>
#include <functional>

#include "EditorFixture.h"
#include "editing/LevelEdits.h"
#include "level/LevelSet.h"
#include "ui/HistoryView.h"
#include "ui/LevelOverviewWidget.h"

namespace zq::test {
namespace {

// Each test drives a started editor as a user would, by clicks, keys and triggered actions, and
// reads the result from the undo stack, the texts of Undo and Redo, the controls and the levels.
// Edits made through the window or its session leave steps on that stack, while values set
// straight on the document prepare a test and leave none. The tests therefore set the document
// first, call ShowLevel where a box has to follow it, and then act. A step count of 1, or of 0,
// after several key presses shows how they merged.
class NamedHistoryTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
    }

    // The stack belongs to the window's session; a reference is handed out so that tests can clear
    // it as well as read it.
    QUndoStack& History() { return window->Session().History(); }

public:
    // For the table of changes below.
    using EditorTest::PickItem;

    // The row comes first here, while PressOnPlayfield takes x, which comes from the column,
    // before y. The modifiers go with the press alone.
    void PressAndRelease(int gridRow, int gridColumn, Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers modifiers = {})
    {
        PressOnPlayfield(CellX(gridColumn), CellY(gridRow), button, modifiers);
        ReleaseOnPlayfield(CellX(gridColumn), CellY(gridRow), button);
    }

protected:
    // Arrow keys in a box with the focus, as the user steps through its items.
    void Arrows(QComboBox* box, Qt::Key key, int times)
    {
        // The keys go one by one, so three presses make three separate changes of the box for the
        // history to merge.
        box->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < times; ++i)
            QTest::keyClick(box, key);
    }
};

TEST_F(NamedHistoryTest, UndoAndRedoNameTheStepTheyTakeBackOrDoAgain)
{
    // The rows run in order on one document. Where an action needs a certain state, such as an
    // empty cell to paint or unlimited lives off, it sets that on the document first, which adds
    // no step.
    const struct {
        const char* step;   // the name Edit, Undo shows after the action
        int level;
        // The picks choose an item other than the present one, as an unchanged value would leave
        // no step. Level 5 is index 4 of the arrays; a bonus type of 3 gives (3 + 1) % 4 = 0. Shot
        // counts start at 1, so count % 4 is already the index of the next item: 1 gives index 1,
        // and 4 wraps to 0.
        std::function<void(NamedHistoryTest&, TForm1&)> act;
    } cases[] = {
        {"Paint", 3, [](NamedHistoryTest& t, TForm1& w) {
             w.Document().SetCell(3, 5, 5, bcEmpty);
             t.PressAndRelease(5, 5);
         }},
        {"Erase", 3, [](NamedHistoryTest& t, TForm1& w) {
             w.Document().SetCell(3, 5, 6, bcGrey);
             t.PressAndRelease(5, 6, Qt::RightButton);
         }},
        {"Fill with coloured bricks", 4, [](NamedHistoryTest&, TForm1& w) { QTest::mouseClick(w.btnFill, Qt::LeftButton); }},
        {"Fill with grey bricks", 4,
         [](NamedHistoryTest&, TForm1& w) { QTest::mouseClick(w.btnFill, Qt::LeftButton, Qt::ShiftModifier); }},
        {"Fill with special bricks", 4,
         [](NamedHistoryTest&, TForm1& w) { QTest::mouseClick(w.btnFill, Qt::LeftButton, Qt::ControlModifier); }},
        {"Empty level", 4, [](NamedHistoryTest&, TForm1& w) { w.bntEmpty->click(); }},
        {"Rename level", 5, [](NamedHistoryTest&, TForm1& w) {
             w.btnChangeName->click();
             QTest::keyClicks(w.eLevelName, QStringLiteral("QZ"));
             QTest::keyClick(w.eLevelName, Qt::Key_Return);
         }},
        {"Change bonus type", 5, [](NamedHistoryTest& t, TForm1& w) {
             t.PickItem(w.cbBonus, ItemText(BonusItems[(w.Document().Levels().BonusTypes[4] + 1) % 4]));
         }},
        {"Change object type", 5, [](NamedHistoryTest& t, TForm1& w) {
             t.PickItem(w.cbTuzkerek, ItemText(ObjectItems[(w.Document().Levels().ObjectTypes[4] + 1) % 4]));
         }},
        {"Change shot count", 5, [](NamedHistoryTest& t, TForm1& w) {
             t.PickItem(w.cbRepeat, ItemText(ShotItems[w.Document().Levels().ShotCounts[4] % 4]));
         }},
        {"Switch unlimited lives on", 5, [](NamedHistoryTest&, TForm1& w) {
             w.Document().SetUnlimitedLives(false);
             w.cbOrokElet->click();
         }},
        {"Move level 6 to 2", 6, [](NamedHistoryTest&, TForm1& w) { MoveLevelTo(w.Session(), 6, 2); }},
        {"Duplicate level 7", 7, [](NamedHistoryTest&, TForm1& w) { DuplicateCurrentLevel(w.Session()); }},
        {"Swap levels 7 and 20", 7, [](NamedHistoryTest&, TForm1& w) { SwapCurrentLevelWith(w.Session(), 20); }},
        {"Clear level 8", 8, [](NamedHistoryTest&, TForm1& w) { FindPart<QAction>(&w, "ClearLevel1")->trigger(); }},
        {"Clear levels 8 to 10", 8, [](NamedHistoryTest&, TForm1& w) {
             FindPart<TLevelOverview>(&w, "levelOverview")->SelectLevels(8, 10);
             FindPart<QAction>(&w, "ClearLevel1")->trigger();
         }},
        {"Cut level 11", 11, [](NamedHistoryTest&, TForm1& w) { FindPart<QAction>(&w, "CutLevel1")->trigger(); }},
    };
    for (const auto& change : cases) {
        SCOPED_TRACE(change.step);
        Document().SetCurrentLevel(change.level);
        // Cleared once the level is set, so that the count below holds the steps of this action
        // alone.
        History().clear();
        EXPECT_EQ(FindPart<QAction>(window, "Undo1")->text(), "&Undo");
        EXPECT_FALSE(FindPart<QAction>(window, "Undo1")->isEnabled());
        change.act(*this, *window);
        // Stops the test when it fails, because the undo and redo below need exactly this one
        // step.
        ASSERT_EQ(History().count(), 1);
        EXPECT_EQ(FindPart<QAction>(window, "Undo1")->text(), QStringLiteral("&Undo %1").arg(QLatin1String(change.step)));
        EXPECT_EQ(FindPart<QAction>(window, "Redo1")->text(), "&Redo");
        EXPECT_FALSE(FindPart<QAction>(window, "Redo1")->isEnabled());
        // Taking the step back also restores the levels for the next row; a level move left in
        // place would shift the levels that later rows work on.
        FindPart<QAction>(window, "Undo1")->trigger();
        EXPECT_EQ(FindPart<QAction>(window, "Undo1")->text(), "&Undo");
        EXPECT_EQ(FindPart<QAction>(window, "Redo1")->text(), QStringLiteral("&Redo %1").arg(QLatin1String(change.step)));
        EXPECT_TRUE(FindPart<QAction>(window, "Redo1")->isEnabled());
    }
    EXPECT_TRUE(messages.empty());
}

// A "&" in a step's name shows as itself, not as the mark of an access key.
TEST_F(NamedHistoryTest, AnAmpersandInAStepsNameShowsAsWritten)
{
    History().clear();
    window->Session().Edit(QStringLiteral("Fill & flip"), [](LevelDocument& document) {
        const int level = document.CurrentLevel();
        // The new value depends on the present one, so the edit changes the cell whatever the
        // level holds and a step is sure to result.
        const bool coloured = document.Levels().LevelGrids[CellIndex(level, 3, 3)] == bcColoured;
        document.SetCell(level, 3, 3, coloured ? bcEmpty : bcColoured);
    });
    ASSERT_EQ(History().count(), 1);
    // In an action's text a doubled ampersand shows as one, while the single one before Undo still
    // marks the access key.
    EXPECT_EQ(FindPart<QAction>(window, "Undo1")->text(), "&Undo Fill && flip");
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_EQ(FindPart<QAction>(window, "Redo1")->text(), "&Redo Fill && flip");
}

TEST_F(NamedHistoryTest, ArrowKeysInABoxAreOneStepThatOneUndoTakesBack)
{
    Document().SetCurrentLevel(6);
    Document().SetAttribute(6, LevelAttribute::ShotCount, 1);
    Document().SetAttribute(6, LevelAttribute::BonusType, 0);
    // The arrow keys step from the item the box shows, so the box must first take over the values
    // just set on the document.
    window->ShowLevel();
    // Taken after the direct settings, which no undo takes back, so this is the state at the
    // bottom of the history.
    const LevelSet before = Levels();

    Arrows(window->cbRepeat, Qt::Key_Down, 3);
    Arrows(window->cbRepeat, Qt::Key_Up, 1);
    // Three down from 1 reach 4 and one up gives 3; the turn of direction does not start a new
    // step.
    EXPECT_EQ(Levels().ShotCounts[5], 3);
    EXPECT_EQ(window->cbRepeat->currentText(), "3 X");
    EXPECT_EQ(History().count(), 1);
    EXPECT_EQ(FindPart<QAction>(window, "Undo1")->text(), "&Undo Change shot count");
    // Another attribute, or the same one of another level, is a step of its own.
    Arrows(window->cbBonus, Qt::Key_Down, 2);
    EXPECT_EQ(History().count(), 2);
    Document().SetCurrentLevel(7);
    const std::uint8_t shotsOf7 = Levels().ShotCounts[6];
    // The direction avoids the end of the list: at a count of 4 a Down would change nothing and
    // add no step, so Up goes to 3.
    Arrows(window->cbRepeat, shotsOf7 < 4 ? Qt::Key_Down : Qt::Key_Up, 1);
    EXPECT_EQ(History().count(), 3);

    FindPart<QAction>(window, "Undo1")->trigger();
    FindPart<QAction>(window, "Undo1")->trigger();
    // The two undos took back level 7's shot count and level 6's bonus type, so the merged shot
    // count step still stands.
    EXPECT_EQ(Levels().ShotCounts[5], 3);
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_TRUE(Levels() == before);
    // Level 7 was current before the undos; they bring back the level that the steps changed.
    EXPECT_EQ(CurrentLevel(), 6);
    EXPECT_EQ(window->cbRepeat->currentText(), "1 X");
    EXPECT_FALSE(FindPart<QAction>(window, "Undo1")->isEnabled());
    FindPart<QAction>(window, "Redo1")->trigger();
    // One redo goes from 1 straight to 3, without the 4 passed on the way.
    EXPECT_EQ(Levels().ShotCounts[5], 3);
}

TEST_F(NamedHistoryTest, ArrowsBackToTheValueTheyLeftAreNoStep)
{
    Document().SetAttribute(1, LevelAttribute::ObjectType, 1);
    window->ShowLevel();
    Arrows(window->cbTuzkerek, Qt::Key_Down, 2);
    Arrows(window->cbTuzkerek, Qt::Key_Up, 2);
    EXPECT_EQ(Levels().ObjectTypes[0], 1);
    // The value went from 1 to 3 and back to 1. The merged step then changes nothing, so it leaves
    // the stack and the window counts as unmodified.
    EXPECT_EQ(History().count(), 0);
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(NamedHistoryTest, ASaveEndsTheMergeSoThatUndoReturnsToTheSavedValue)
{
    Document().SetAttribute(1, LevelAttribute::ShotCount, 1);
    window->ShowLevel();
    Arrows(window->cbRepeat, Qt::Key_Down, 1);
    window->Save1->trigger();
    ASSERT_FALSE(window->isWindowModified());
    Arrows(window->cbRepeat, Qt::Key_Down, 2);
    // The count goes from 1 to 2, is saved, and goes on to 4. Merged across the save, one undo
    // would return to 1 and skip the saved 2.
    EXPECT_EQ(History().count(), 2);
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_EQ(Levels().ShotCounts[0], 2);
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(NamedHistoryTest, TheHistoryPanelListsTheStepsAndAClickGoesToOne)
{
    const LevelSet loaded = Levels();
    QTest::mouseClick(window->btnFill, Qt::LeftButton);
    const LevelSet filled = Levels();
    MoveLevelTo(window->Session(), 6, 2);
    window->bntEmpty->click();
    const LevelSet last = Levels();

    EXPECT_FALSE(FindPart<QDockWidget>(window, "dockHistory")->isVisible());
    EXPECT_EQ(FindPart<QAction>(window, "History1")->text(), "Hi&story");
    // The list and the saved state's mark are made when the panel first shows.
    EXPECT_EQ(window->findChild<HistoryView*>(QStringLiteral("historyView")), nullptr);
    FindPart<QAction>(window, "History1")->trigger();
    ASSERT_TRUE(FindPart<QDockWidget>(window, "dockHistory")->isVisible());
    EXPECT_TRUE(FindPart<QAction>(window, "History1")->isChecked());
    HistoryView* view = FindPart<HistoryView>(window, "historyView");
    // Three steps and the row for the state before them: row n stands for the levels after n
    // steps.
    ASSERT_EQ(view->model()->rowCount(), 4);
    const QStringList rows{"As opened", "Fill with coloured bricks", "Move level 6 to 2", "Empty level"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(view->model()->index(row, 0).data().toString(), rows[row]) << "row " << row;
    // Nothing has been saved since the file was opened, so the saved state's mark is on row 0.
    EXPECT_FALSE(view->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

    // An item view takes its mouse events on the viewport, and visualRect gives places in the
    // viewport's coordinates.
    const auto clickRow = [view](int row) {
        const QRect place = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
    };
    // From row 3 this goes back two steps at once, leaving the fill as the next to undo and the
    // move as the next to redo.
    clickRow(1);
    EXPECT_TRUE(Levels() == filled);
    EXPECT_EQ(FindPart<QAction>(window, "Undo1")->text(), "&Undo Fill with coloured bricks");
    EXPECT_EQ(FindPart<QAction>(window, "Redo1")->text(), "&Redo Move level 6 to 2");
    clickRow(0);
    EXPECT_TRUE(Levels() == loaded);
    EXPECT_FALSE(window->isWindowModified());
    // Forward over all three steps with one click; going back had not dropped them.
    clickRow(3);
    EXPECT_TRUE(Levels() == last);

    FindPart<QAction>(window, "History1")->trigger();
    EXPECT_FALSE(FindPart<QDockWidget>(window, "dockHistory")->isVisible());
    EXPECT_TRUE(messages.empty());
}

// The History panel hidden while its list has the focus gives the focus back to the control that had
// it before, docked or floating.
TEST_F(NamedHistoryTest, HidingTheHistoryPanelGivesTheFocusBackWhereItWas)
{
    for (const bool floating : {false, true}) {
        SCOPED_TRACE(floating ? "floating" : "docked");
        window->activateWindow();
        // Activation can arrive late and a widget has the focus only in the active window, so the
        // focus is set again at each try until it holds.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            window->cbBonus->setFocus(Qt::MouseFocusReason);
            return window->cbBonus->hasFocus();
        }));
        FindPart<QAction>(window, "History1")->trigger();
        ASSERT_TRUE(FindPart<QDockWidget>(window, "dockHistory")->isVisible());
        FindPart<QDockWidget>(window, "dockHistory")->setFloating(floating);
        // A floating dock is a window of its own and must be active before its list can have the
        // focus; docked, this activates the main window.
        FindPart<QDockWidget>(window, "dockHistory")->activateWindow();
        FindPart<HistoryView>(window, "historyView")->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FindPart<HistoryView>(window, "historyView")->hasFocus(); }));

        FindPart<QAction>(window, "History1")->trigger();
        ASSERT_FALSE(FindPart<QDockWidget>(window, "dockHistory")->isVisible());
        // The focus may come back only after events are handled, above all when another window has
        // to become active first, hence the wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == window->cbBonus; }))
            << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                                   : std::string("nothing"));
    }
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace zq::test
