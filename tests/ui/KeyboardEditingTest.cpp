// The keyboard beside the mouse: where the keys of the editing commands go by the control that has the
// focus, a press on the playfield that leaves the focus and an edit in progress alone, and the
// playfield at the end of the Tab order.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "ui/CommandKeyRouter.h"
#include "ui/KeyboardPainting.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/OverlayMarks.h"
#include "ui/PlayfieldImage.h"
#include "ui/tools/ToolBox.h"
#include "view/Playfield.h"

namespace zq::test {
namespace {

// Runs the whole editor window for each test and sends it simulated key events. The helpers put
// the focus somewhere, press keys, and read the result back from the document, the tool box or the
// pixels of the playfield.
class KeyboardEditingTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
    }

    // Gives a control the focus as Tab would and presses a key there.
    static void KeyIn(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The Tab reason matters to controls that treat Tab focus unlike a click, as line edits do
        // by selecting their text. A control that already has the focus gets no new focus event.
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, key, modifiers);
    }

    // Gives the playfield the focus with Tab from the check box before it.
    void FocusPlayfield()
    {
        window->cbOrokElet->setFocus(Qt::TabFocusReason);
        PressTab();
        // The step from the check box lands here only while no docked Levels panel lies between. A
        // failure ends this helper, not the calling test.
        ASSERT_EQ(QApplication::focusWidget(), window->imgScreen);
    }
    void KeysOnPlayfield(std::initializer_list<Qt::Key> keys, Qt::KeyboardModifiers modifiers = {})
    {
        for (const Qt::Key key : keys)
            QTest::keyClick(window->imgScreen, key, modifiers);
    }
    void EmptyLevel()
    {
        // Goes through the document directly and clears the history afterwards, so that the steps
        // a test counts or undoes are only its own keys.
        for (int row = 0; row < GridRows; ++row)
            for (int column = FirstEditableColumn; column <= LastEditableColumn; ++column)
                Document().SetCell(1, row, column, bcEmpty);
        window->Session().History().clear();
    }
    BrickCode Cell(int row, int column) const { return Document().CurrentCell(row, column); }
    void ChooseTool(const char* name) { FindPart<ToolBox>(window, "tools")->Choose(*FindPart<ToolBox>(window, "tools")->ToolNamed(QString::fromLatin1(name))); }
    std::string ActiveTool() const { return FindPart<ToolBox>(window, "tools")->Active().Description().objectName; }
    // Whether the cursor's ring shows in a grid cell of the playfield as it is on the screen.
    bool ShowsCursorAt(int row, int column) const
    {
        // Looks at a single pixel, in the middle of the cell's width and one pixel below its top
        // edge, where the ring runs. The widget is grabbed because Picture() holds the level
        // without the cursor.
        const QImage shown = window->imgScreen->grab().toImage();
        return shown.pixelColor(column * TileWidth + TileWidth / 2, (row + GridTopScreenRow) * TileHeight + 1) ==
               CursorOutlineColour;
    }

    void ShowLevelsPanel()
    {
        // The action toggles the panel, so triggering it while the panel is visible would hide it.
        if (!FindPart<QDockWidget>(window, "dockLevels")->isVisible())
            FindPart<QAction>(window, "LevelsPanel1")->trigger();
        ASSERT_TRUE(FindPart<QDockWidget>(window, "dockLevels")->isVisible());
    }
};

// A command of the window whose key is put under the rule, counting how often it runs. The window's
// own command on that key, if any, gives it up while this one lives, so that the key is not ambiguous.
struct RoutedCommand {
    RoutedCommand(TForm1& window, QKeySequence key)
        : action(new QAction(&window))
    {
        // The new action is already a child of the window and is found here too, but it has no
        // shortcut yet and so is passed over. Setting its key before this loop would make it
        // displace itself.
        for (QAction* own : window.findChildren<QAction*>())
            if (own->shortcuts().contains(key)) {
                // The whole list is saved before the key is removed, so the destructor can put
                // back every shortcut in its old order.
                displaced.push_back({own, own->shortcuts()});
                QList<QKeySequence> others = own->shortcuts();
                others.removeAll(key);
                own->setShortcuts(others);
            }
        action->setShortcut(key);
        window.addAction(action);
        FindPart<CommandKeyRouter>(&window, "commandKeys")->Route(action);
        // With the action as context, deleting it also ends the connection, and the lambda that
        // refers to this struct is not called again.
        QObject::connect(action, &QAction::triggered, action, [this] { ++runs; });
    }
    ~RoutedCommand()
    {
        for (const auto& [own, keys] : displaced)
            own->setShortcuts(keys);
    }
    QAction* action;
    int runs = 0;
    std::vector<std::pair<QAction*, QList<QKeySequence>>> displaced;
};

TEST_F(KeyboardEditingTest, RoutedKeysRunTheirCommandExceptInTextFieldsAndTheLevelsPanel)
{
    ShowLevelsPanel();
    window->eLevelName->setEnabled(true);   // as Change the name leaves it
    struct Case {
        const char* where;
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool runs;
    };
    // Neighbouring cases show where the rule turns: the number box keeps Left but gives up Up, and
    // an attribute box keeps Down even with Alt, while the number box gives up Alt+Down.
    const Case cases[] = {
        {"number box, letter", window->eLevelNumber, Qt::Key_K, {}, false},
        {"number box, Delete", window->eLevelNumber, Qt::Key_Delete, {}, false},
        {"number box, arrow", window->eLevelNumber, Qt::Key_Left, {}, false},
        {"number box, Up", window->eLevelNumber, Qt::Key_Up, {}, true},
        {"name edit, Down", window->eLevelName, Qt::Key_Down, {}, true},
        {"number box, Esc", window->eLevelNumber, Qt::Key_Escape, {}, true},
        {"number box, Alt+arrow", window->eLevelNumber, Qt::Key_Down, Qt::AltModifier, true},
        {"name edit, letter", window->eLevelName, Qt::Key_J, {}, false},
        {"name edit, Shift+letter", window->eLevelName, Qt::Key_Q, Qt::ShiftModifier, false},
        {"attribute box, letter", window->cbBonus, Qt::Key_W, {}, false},
        {"attribute box, Down", window->cbRepeat, Qt::Key_Down, {}, false},
        {"attribute box, Alt+Down", window->cbTuzkerek, Qt::Key_Down, Qt::AltModifier, false},
        {"attribute box, Esc", window->cbTuzkerek, Qt::Key_Escape, {}, true},
        {"Levels panel, letter", FindPart<TLevelOverview>(window, "levelOverview"), Qt::Key_U, {}, true},
        {"Levels panel, arrow", FindPart<TLevelOverview>(window, "levelOverview"), Qt::Key_Down, {}, false},
        {"Levels panel, Esc", FindPart<TLevelOverview>(window, "levelOverview"), Qt::Key_Escape, {}, true},
        {"Levels panel, Delete", FindPart<TLevelOverview>(window, "levelOverview"), Qt::Key_Delete, {}, false},
        {"button, letter", window->btnFirst, Qt::Key_K, {}, true},
        {"button, arrow", window->btnNextLevel, Qt::Key_Right, {}, true},
        {"check box, Delete", window->cbOrokElet, Qt::Key_Delete, {}, true},
        {"playfield, letter", window->imgScreen, Qt::Key_J, {}, true},
        {"playfield, Alt+arrow", window->imgScreen, Qt::Key_Left, Qt::AltModifier, true},
    };
    for (const Case& c : cases) {
        RoutedCommand command(*window, QKeySequence(c.key | c.modifiers));
        KeyIn(c.focus, c.key, c.modifiers);
        // Compared with exactly 1, so a command run twice by one press fails too.
        EXPECT_EQ(command.runs, c.runs ? 1 : 0) << c.where;
        // Alt+Down kept by a box opens its list.
        if (QWidget* list = QApplication::activePopupWidget())
            list->close();
        // The action goes before the destructor gives the key back to the window's own command, so
        // the two never hold it at once. The next case then starts with a fresh count.
        delete command.action;
    }
}

TEST_F(KeyboardEditingTest, ATextFieldTakesTheKeysItKeepsIntoItsText)
{
    RoutedCommand line(*window, QKeySequence(Qt::Key_L));
    RoutedCommand erase(*window, QKeySequence(Qt::Key_Delete));
    Click(window->btnChangeName);
    ASSERT_EQ(QApplication::focusWidget(), window->eLevelName);
    TypeText(window->eLevelName, QStringLiteral("lol"));
    EXPECT_EQ(window->eLevelName->text(), QStringLiteral("LOL"));
    // Home puts the caret before the first L, so Delete takes that one out of LOL and leaves OL.
    QTest::keyClick(window->eLevelName, Qt::Key_Home);
    QTest::keyClick(window->eLevelName, Qt::Key_Delete);
    EXPECT_EQ(window->eLevelName->text(), QStringLiteral("OL"));
    EXPECT_EQ(line.runs + erase.runs, 0);

    window->cbBonus->setFocus(Qt::TabFocusReason);
    window->cbBonus->lineEdit()->clear();
    TypeText(window->cbBonus, QStringLiteral("l"));
    EXPECT_EQ(window->cbBonus->currentText(), QStringLiteral("l"));
    EXPECT_EQ(line.runs, 0);
}

TEST_F(KeyboardEditingTest, TheLevelsPanelKeepsOnlyItsOwnKeys)
{
    ShowLevelsPanel();
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool runs;
    };
    // In these cases an arrow stays with the panel when plain or with Shift or Ctrl, and goes to
    // the command with Alt.
    const Case cases[] = {
        {"Left", Qt::Key_Left, {}, false},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, false},
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, false},
        {"Home", Qt::Key_Home, {}, false},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier, false},
        {"Delete", Qt::Key_Delete, {}, false},
        {"Esc outside a drag", Qt::Key_Escape, {}, true},
        {"a letter", Qt::Key_U, {}, true},
        {"X", Qt::Key_X, {}, true},
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier, true},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, true},
    };
    for (const Case& c : cases) {
        RoutedCommand command(*window, QKeySequence(c.key | c.modifiers));
        KeyIn(FindPart<TLevelOverview>(window, "levelOverview"), c.key, c.modifiers);
        EXPECT_EQ(command.runs, c.runs ? 1 : 0) << c.what;
        delete command.action;
    }
}

TEST_F(KeyboardEditingTest, APressOnThePlayfieldLeavesTheFocusAndAPendingEntryAlone)
{
    // The 7 is typed but not confirmed, so level 1 is still current and CellIndex(1, 2, 3) checks
    // level 1, row 2, column 3.
    TypeLevelNumber(QStringLiteral("7"));
    PressOnPlayfield(CellX(3), CellY(2));
    ReleaseOnPlayfield(CellX(3), CellY(2));
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelNumber);
    EXPECT_EQ(window->eLevelNumber->text(), QStringLiteral("7"));
    EXPECT_EQ(CurrentLevel(), 1);
    EXPECT_EQ(Levels().LevelGrids[CellIndex(1, 2, 3)], bcColoured) << "the press acts on the level current at the press";
    // The entry is still pending: leaving the box confirms it.
    PressTab();
    EXPECT_EQ(CurrentLevel(), 7);

    // The name edit stays open with its typing, through presses of every button.
    Click(window->btnChangeName);
    TypeText(window->eLevelName, QStringLiteral("ab"));
    // Each button presses and releases at the same cell, so a commit caused by any one of them
    // would show in the checks that follow.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        PressOnPlayfield(CellX(4), CellY(4), button);
        ReleaseOnPlayfield(CellX(4), CellY(4), button);
    }
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelName);
    EXPECT_TRUE(window->eLevelName->isEnabled());
    EXPECT_EQ(window->eLevelName->text(), QStringLiteral("AB"));
    // Index 6 is level 7, the names being counted from 0. The stored name is padded to five
    // characters, so AB is compared with three spaces after it.
    EXPECT_NE(Levels().LevelNames[6], "AB   ");
    PressTab();
    EXPECT_EQ(Levels().LevelNames[6], "AB   ");

    // Nor does a press give the playfield the focus from a button.
    window->btnFirst->setFocus(Qt::TabFocusReason);
    PressOnPlayfield(CellX(5), CellY(5));
    ReleaseOnPlayfield(CellX(5), CellY(5));
    EXPECT_EQ(QApplication::focusWidget(), window->btnFirst);
}

TEST_F(KeyboardEditingTest, ThePlayfieldComesLastInTheTabOrder)
{
    window->cbOrokElet->setFocus(Qt::TabFocusReason);
    PressTab();
    EXPECT_EQ(QApplication::focusWidget(), window->imgScreen);
    PressTab();
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelNumber);
    QTest::keyClick(window->eLevelNumber, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), window->imgScreen);

    // The Levels panel, docked beside the layout, comes just before.
    ShowLevelsPanel();
    // A floating panel is a window of its own, so it has to be docked to take a place in the main
    // window's Tab order.
    FindPart<QDockWidget>(window, "dockLevels")->setFloating(false);
    ASSERT_FALSE(FindPart<QDockWidget>(window, "dockLevels")->isFloating());
    window->cbOrokElet->setFocus(Qt::TabFocusReason);
    PressTab();
    EXPECT_EQ(QApplication::focusWidget(), FindPart<TLevelOverview>(window, "levelOverview"));
    PressTab();
    EXPECT_EQ(QApplication::focusWidget(), window->imgScreen);
    PressTab();
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelNumber);
}

// The whole order with the Levels panel docked: the panel's controls in their own order, the Levels
// panel, the playfield; it stays so after the panel floated and docked again, and after it was hidden.
TEST_F(KeyboardEditingTest, ADockedLevelsPanelComesBetweenThePanelsControlsAndThePlayfield)
{
    ShowLevelsPanel();
    // The number box ends the list because walk starts there: 14 presses of Tab go once round the
    // window and must come back to the start.
    const std::vector<QWidget*> order{window->cbBonus, window->btnFirst, window->btnPrev, window->btnNextLevel,
                                         window->btnLast, window->btnChangeName, window->btnFill, window->bntEmpty,
                                         window->cbTuzkerek, window->cbRepeat, window->cbOrokElet,
                                         FindPart<TLevelOverview>(window, "levelOverview"), window->imgScreen, window->eLevelNumber};
    const auto walk = [&](const char* when) {
        window->eLevelNumber->setFocus(Qt::TabFocusReason);
        for (QWidget* expected : order) {
            PressTab();
            EXPECT_EQ(QApplication::focusWidget(), expected) << when << ": " << expected->objectName().toStdString();
        }
    };
    FindPart<QDockWidget>(window, "dockLevels")->setFloating(false);
    walk("docked");
    FindPart<QDockWidget>(window, "dockLevels")->setFloating(true);
    QApplication::processEvents();
    FindPart<QDockWidget>(window, "dockLevels")->setFloating(false);
    QApplication::processEvents();
    Reactivate();
    walk("docked again");
    FindPart<QAction>(window, "LevelsPanel1")->trigger();
    ASSERT_FALSE(FindPart<QDockWidget>(window, "dockLevels")->isVisible());
    ShowLevelsPanel();
    FindPart<QDockWidget>(window, "dockLevels")->setFloating(false);
    QApplication::processEvents();
    Reactivate();
    walk("shown again");
}

TEST_F(KeyboardEditingTest, TheToolKeysChooseToolsExceptInTextFields)
{
    ShowLevelsPanel();
    // Each key goes to a control that is not a text field, and a different tool is chosen every
    // time, so no check can pass on the tool left by the one before.
    KeyIn(window->btnFirst, Qt::Key_L);
    EXPECT_EQ(ActiveTool(), "toolLine");
    KeyIn(window->imgScreen, Qt::Key_R);
    EXPECT_EQ(ActiveTool(), "toolFilledRectangle");
    KeyIn(window->cbOrokElet, Qt::Key_B);
    EXPECT_EQ(ActiveTool(), "toolBrush");

    KeyIn(FindPart<TLevelOverview>(window, "levelOverview"), Qt::Key_F);
    EXPECT_EQ(ActiveTool(), "toolFloodFill");
    ChooseTool("toolBrush");
    // In the level-number box a tool key chooses its tool while the box shows the current level, and
    // goes into the text once it has changed; so does every other letter.
    KeyIn(window->eLevelNumber, Qt::Key_O);
    EXPECT_EQ(ActiveTool(), "toolRectangleOutline");
    EXPECT_EQ(window->eLevelNumber->text(), QStringLiteral("1"));
    // T is no tool key, so it goes into the text, where it replaces the selected 1.
    KeyIn(window->eLevelNumber, Qt::Key_T);
    EXPECT_EQ(window->eLevelNumber->text(), QStringLiteral("t"));
    // Changed text is no longer the current level's number, so B is now typed after the 1 and the
    // outline tool stays chosen.
    window->eLevelNumber->setText(QStringLiteral("$1"));
    KeyIn(window->eLevelNumber, Qt::Key_B);
    EXPECT_EQ(window->eLevelNumber->text(), QStringLiteral("$1b"));
    EXPECT_EQ(ActiveTool(), "toolRectangleOutline");
    ChooseTool("toolBrush");
    window->cbTuzkerek->setFocus(Qt::TabFocusReason);
    window->cbTuzkerek->lineEdit()->clear();
    TypeText(window->cbTuzkerek, QStringLiteral("l"));
    EXPECT_EQ(window->cbTuzkerek->currentText(), QStringLiteral("l"));
    Click(window->btnChangeName);
    TypeText(window->eLevelName, QStringLiteral("flm"));
    EXPECT_EQ(window->eLevelName->text(), QStringLiteral("FLM"));
    EXPECT_EQ(ActiveTool(), "toolBrush");
    EXPECT_FALSE(FindPart<QAction>(window, "MirrorDrawing1")->isChecked());
}

TEST_F(KeyboardEditingTest, ArrowsMoveTheCursorSpacePressesDeleteErasesEachOneStep)
{
    EmptyLevel();
    // The shot count starts at 1 so that its change can be followed: it must read 2 after the
    // steps and 1 once all are undone.
    Document().SetAttribute(1, LevelAttribute::ShotCount, 1);
    FocusPlayfield();
    EXPECT_TRUE(ShowsCursorAt(0, 1));
    KeysOnPlayfield({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right});
    EXPECT_EQ(FindPart<KeyboardPainting>(window, "keyboardPainting")->Cursor(), (GridCell{2, 2}));
    EXPECT_TRUE(ShowsCursorAt(2, 2));
    EXPECT_FALSE(ShowsCursorAt(0, 1));

    // The moves are made first, then the key; cell is where the cursor must then be and after is
    // what that cell must hold.
    struct Step {
        const char* what;
        std::initializer_list<Qt::Key> moves;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        GridCell cell;
        BrickCode after;
    };
    // Each step starts where the last one ended. From column 4 the third Left reaches column 1 and
    // the fourth changes nothing; from row 2 thirteen Downs reach row 15 and the fourteenth
    // changes nothing.
    const Step steps[] = {
        {"Space", {}, Qt::Key_Space, {}, {2, 2}, bcColoured},
        {"Shift+Space", {Qt::Key_Right}, Qt::Key_Space, Qt::ShiftModifier, {2, 3}, bcGrey},
        {"Ctrl+Space", {Qt::Key_Right}, Qt::Key_Space, Qt::ControlModifier, {2, 4}, bcAlfal},
        {"Delete", {}, Qt::Key_Delete, {}, {2, 4}, bcEmpty},
        // The cursor stops at the editable cells' edges: the outer column is never reached.
        {"Space at the left edge", {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, Qt::Key_Space, {},
         {2, 1}, bcColoured},
        {"Space at the bottom", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                 Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                 Qt::Key_Down, Qt::Key_Down},
         Qt::Key_Space, {}, {15, 1}, bcColoured},
    };
    std::vector<BrickCode> before;
    for (const Step& step : steps) {
        KeysOnPlayfield(step.moves);
        // Read after the moves and before the key, this is what the undo of this step has to bring
        // back: for Delete it is the bcAlfal of the step before.
        before.push_back(Cell(step.cell.row, step.cell.column));
        QTest::keyClick(window->imgScreen, step.key, step.modifiers);
        EXPECT_EQ(FindPart<KeyboardPainting>(window, "keyboardPainting")->Cursor(), step.cell) << step.what;
        EXPECT_EQ(Cell(step.cell.row, step.cell.column), step.after) << step.what;
    }
    EXPECT_EQ(Levels().ShotCounts[0], 2);
    // Six keys that draw give six steps, so the cursor moves between them add none.
    EXPECT_EQ(window->Session().History().count(), static_cast<int>(std::size(steps)));
    EXPECT_EQ(QApplication::focusWidget(), window->imgScreen);

    // Each undo takes back one key's change, newest first.
    for (std::size_t i = std::size(steps); i-- > 0;) {
        // Here i goes from 5 down to 0: the condition compares before it decrements, so the body
        // never sees a wrapped value of the unsigned counter.
        FindPart<QAction>(window, "Undo1")->trigger();
        EXPECT_EQ(Cell(steps[i].cell.row, steps[i].cell.column), before[i]) << "undo of " << steps[i].what;
    }
    EXPECT_EQ(Levels().ShotCounts[0], 1);
}

TEST_F(KeyboardEditingTest, SpaceActsWithTheActiveToolAndMirrorDrawingAppliesToTheKeys)
{
    EmptyLevel();
    FocusPlayfield();
    ChooseTool("toolFilledRectangle");
    // Space presses and releases on one cell, so the rectangle is a single cell and its neighbours
    // stay empty.
    KeysOnPlayfield({Qt::Key_Right, Qt::Key_Space});
    EXPECT_EQ(Cell(0, 2), bcColoured);
    EXPECT_EQ(Cell(0, 3), bcEmpty);
    EXPECT_EQ(Cell(1, 2), bcEmpty);

    ChooseTool("toolFloodFill");
    // The fill starts one row below the brick just drawn. It must reach the far corner at row 15,
    // column 14, yet leave that brick alone.
    KeysOnPlayfield({Qt::Key_Down});
    KeysOnPlayfield({Qt::Key_Space}, Qt::ShiftModifier);
    EXPECT_EQ(Cell(1, 2), bcGrey);
    EXPECT_EQ(Cell(15, 14), bcGrey);
    EXPECT_EQ(Cell(0, 2), bcColoured) << "the fill crossed into another brick";
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_EQ(Cell(15, 14), bcEmpty) << "the fill is not one step";
    EXPECT_EQ(Cell(0, 2), bcColoured);

    ChooseTool("toolBrush");
    FindPart<QAction>(window, "MirrorDrawing1")->setChecked(true);
    // With the mirror on, the key at column 2 also acts on column 13, its counterpart across the
    // middle of columns 1 to 14.
    KeysOnPlayfield({Qt::Key_Space});
    EXPECT_EQ(Cell(1, 2), bcColoured);
    EXPECT_EQ(Cell(1, 13), bcColoured);
    KeysOnPlayfield({Qt::Key_Delete});
    EXPECT_EQ(Cell(1, 2), bcEmpty);
    EXPECT_EQ(Cell(1, 13), bcEmpty);
    // One undo brings back both halves, so a mirrored Delete is one step.
    FindPart<QAction>(window, "Undo1")->trigger();
    EXPECT_EQ(Cell(1, 2), bcColoured);
    EXPECT_EQ(Cell(1, 13), bcColoured);
}

TEST_F(KeyboardEditingTest, WithASelectionTheArrowKeysGoToItAndTheCursorStays)
{
    std::vector<std::pair<int, int>> moves;
    bool selected = true;
    // The callback gets the move as rows and columns, Down being 1, 0, and its result decides who
    // has the arrow: true means the selection took it, false lets the cursor move.
    FindPart<KeyboardPainting>(window, "keyboardPainting")->SetSelectionMove([&](int rows, int columns) {
        moves.emplace_back(rows, columns);
        return selected;
    });
    FocusPlayfield();
    KeysOnPlayfield({Qt::Key_Down, Qt::Key_Right});
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}}));
    EXPECT_EQ(FindPart<KeyboardPainting>(window, "keyboardPainting")->Cursor(), (GridCell{0, 1}));
    // The lambda refers to selected itself, so this changes its answer without setting it anew.
    selected = false;
    KeysOnPlayfield({Qt::Key_Down});
    EXPECT_EQ(FindPart<KeyboardPainting>(window, "keyboardPainting")->Cursor(), (GridCell{1, 1}));
}

TEST_F(KeyboardEditingTest, TheCursorShowsOnlyWhileThePlayfieldHasTheFocus)
{
    FocusPlayfield();
    EXPECT_TRUE(ShowsCursorAt(0, 1));
    PressTab();
    EXPECT_FALSE(ShowsCursorAt(0, 1));
    // Taken while another control has the focus, this picture has no reason to hold a ring; it
    // must match the one taken with the ring on the screen.
    const QImage picture = window->Playfield().Picture();
    FocusPlayfield();
    EXPECT_EQ(window->Playfield().Picture(), picture) << "the cursor went into the level's picture";
}

} // namespace
} // namespace zq::test
