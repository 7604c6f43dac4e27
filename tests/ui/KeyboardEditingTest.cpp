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

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "ui/CommandKeyRouter.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/PlayfieldImage.h"

namespace zq::test {
namespace {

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
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, key, modifiers);
    }

    void ShowLevelsPanel()
    {
        if (!window->dockLevels->isVisible())
            window->LevelsPanel1->trigger();
        ASSERT_TRUE(window->dockLevels->isVisible());
    }
};

// A command of the window whose key is put under the rule, counting how often it runs.
struct RoutedCommand {
    RoutedCommand(TForm1& window, QKeySequence key)
        : action(new QAction(&window))
    {
        action->setShortcut(key);
        window.addAction(action);
        window.commandKeys->Route(action);
        QObject::connect(action, &QAction::triggered, action, [this] { ++runs; });
    }
    QAction* action;
    int runs = 0;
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
    const Case cases[] = {
        {"number box, tool key", window->eLevelNumber, Qt::Key_B, {}, false},
        {"number box, Delete", window->eLevelNumber, Qt::Key_Delete, {}, false},
        {"number box, arrow", window->eLevelNumber, Qt::Key_Left, {}, false},
        {"number box, Up", window->eLevelNumber, Qt::Key_Up, {}, false},
        {"number box, Esc", window->eLevelNumber, Qt::Key_Escape, {}, true},
        {"number box, Alt+arrow", window->eLevelNumber, Qt::Key_Down, Qt::AltModifier, true},
        {"name edit, tool key", window->eLevelName, Qt::Key_L, {}, false},
        {"name edit, Shift+letter", window->eLevelName, Qt::Key_X, Qt::ShiftModifier, false},
        {"attribute box, tool key", window->cbBonus, Qt::Key_F, {}, false},
        {"attribute box, Down", window->cbRepeat, Qt::Key_Down, {}, false},
        {"attribute box, Alt+Down", window->cbTuzkerek, Qt::Key_Down, Qt::AltModifier, false},
        {"attribute box, Esc", window->cbTuzkerek, Qt::Key_Escape, {}, true},
        {"Levels panel, tool key", window->levelOverview, Qt::Key_R, {}, false},
        {"Levels panel, arrow", window->levelOverview, Qt::Key_Down, {}, false},
        {"Levels panel, Esc", window->levelOverview, Qt::Key_Escape, {}, false},
        {"Levels panel, Delete", window->levelOverview, Qt::Key_Delete, {}, false},
        {"button, tool key", window->btnFirst, Qt::Key_O, {}, true},
        {"button, arrow", window->btnNextLevel, Qt::Key_Right, {}, true},
        {"check box, Delete", window->cbOrokElet, Qt::Key_Delete, {}, true},
        {"playfield, tool key", window->imgScreen, Qt::Key_S, {}, true},
        {"playfield, Alt+arrow", window->imgScreen, Qt::Key_Left, Qt::AltModifier, true},
    };
    for (const Case& c : cases) {
        RoutedCommand command(*window, QKeySequence(c.key | c.modifiers));
        KeyIn(c.focus, c.key, c.modifiers);
        EXPECT_EQ(command.runs, c.runs ? 1 : 0) << c.where;
        // Alt+Down kept by a box opens its list.
        if (QWidget* list = QApplication::activePopupWidget())
            list->close();
        delete command.action;
    }
    EXPECT_EQ(CurrentLevel(), 1) << "a key the Levels panel kept moved to another level";
}

TEST_F(KeyboardEditingTest, ATextFieldTakesTheKeysItKeepsIntoItsText)
{
    RoutedCommand line(*window, QKeySequence(Qt::Key_L));
    RoutedCommand erase(*window, QKeySequence(Qt::Key_Delete));
    Click(window->btnChangeName);
    ASSERT_EQ(QApplication::focusWidget(), window->eLevelName);
    TypeText(window->eLevelName, QStringLiteral("lol"));
    EXPECT_EQ(window->eLevelName->text(), QStringLiteral("LOL"));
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

TEST_F(KeyboardEditingTest, EscRunsItsCommandFromTheLevelsPanelWhileAPlayfieldGestureIsInProgress)
{
    ShowLevelsPanel();
    bool gesture = true;
    window->commandKeys->SetGestureInProgress([&gesture] { return gesture; });
    RoutedCommand cancel(*window, QKeySequence(Qt::Key_Escape));
    RoutedCommand line(*window, QKeySequence(Qt::Key_L));
    KeyIn(window->levelOverview, Qt::Key_Escape);
    KeyIn(window->levelOverview, Qt::Key_L);
    EXPECT_EQ(cancel.runs, 1);
    EXPECT_EQ(line.runs, 0);
    gesture = false;
    KeyIn(window->levelOverview, Qt::Key_Escape);
    EXPECT_EQ(cancel.runs, 1);
}

TEST_F(KeyboardEditingTest, APressOnThePlayfieldLeavesTheFocusAndAPendingEntryAlone)
{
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
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        PressOnPlayfield(CellX(4), CellY(4), button);
        ReleaseOnPlayfield(CellX(4), CellY(4), button);
    }
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelName);
    EXPECT_TRUE(window->eLevelName->isEnabled());
    EXPECT_EQ(window->eLevelName->text(), QStringLiteral("AB"));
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
    window->dockLevels->setFloating(false);
    ASSERT_FALSE(window->dockLevels->isFloating());
    window->cbOrokElet->setFocus(Qt::TabFocusReason);
    PressTab();
    EXPECT_EQ(QApplication::focusWidget(), window->levelOverview);
    PressTab();
    EXPECT_EQ(QApplication::focusWidget(), window->imgScreen);
    PressTab();
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelNumber);
}

} // namespace
} // namespace zq::test
