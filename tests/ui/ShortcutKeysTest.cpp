// Shortcut keys: the File commands in their standard forms, the keys that move between the levels
// wherever the focus is, and Enter in the level-number box and the name edit.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QApplication>
#include <QDockWidget>
#include <QTest>
#include <QTimer>

#include "EditorFixture.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/PlayfieldImage.h"

namespace zq::test {
namespace {

// Each test starts a fresh editor window in SetUp, sends real key events to a chosen widget and
// checks what the window did: its current level, its modified mark, the questions asked or the
// stored name. Key gives a widget the focus and presses there, so one shortcut can be tried from
// buttons, combo boxes and text fields alike. The table-driven tests run their rows in one window,
// so state carries over from row to row.
class ShortcutKeysTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
    }
    // The focus is set before the press, since a key can be taken by the focused widget before a
    // shortcut sees it.
    void Key(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, key, modifiers);
    }
};

TEST_F(ShortcutKeysTest, TheFileCommandsHaveTheStandardKeysAndKeepTheirAccessKeys)
{
    // Inside this test the name Item means this struct and hides the fixture's Item(), which finds
    // an action by its name.
    struct Item {
        QAction* action;
        const char* key;
        const char* caption;
    };
    const Item items[] = {{window->Open1, "Ctrl+O", "&Open"},
                          {window->Save1, "Ctrl+S", "&Save"},
                          {window->Saveas1, "Ctrl+Shift+S", "Save as ..."},
                          {window->Exit1, "Ctrl+Q", "&Exit"}};
    for (const Item& item : items) {
        EXPECT_EQ(item.action->shortcut(), QKeySequence(QString::fromLatin1(item.key))) << item.caption;
        EXPECT_EQ(item.action->text(), item.caption);
    }
    // Ctrl+S saves, from anywhere in the window.
    PressOnPlayfield(CellX(3), CellY(3), Qt::LeftButton, Qt::ShiftModifier);
    ReleaseOnPlayfield(CellX(3), CellY(3));
    // Without a modified window beforehand, the last check would pass even if Ctrl+S did nothing.
    ASSERT_TRUE(window->isWindowModified());
    Key(window->btnFirst, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(ShortcutKeysTest, PageKeysAndCtrlHomeEndMoveBetweenTheLevelsWhereverTheFocusIs)
{
    struct Step {
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int level;
    };
    // The order matters: each row starts from the level the row before it left. From level 1 the
    // path is 2, 3, 2, 32, then Page Down stays at 32, Ctrl+Home gives 1 and Page Up stays at 1.
    const Step steps[] = {
        {window->btnFirst, Qt::Key_PageDown, {}, 2},
        {window->eLevelNumber, Qt::Key_PageDown, {}, 3},
        {window->cbBonus, Qt::Key_PageUp, {}, 2},
        {window->btnFill, Qt::Key_End, Qt::ControlModifier, 32},
        {window->cbOrokElet, Qt::Key_PageDown, {}, 32},
        {window->btnLast, Qt::Key_Home, Qt::ControlModifier, 1},
        {window->bntEmpty, Qt::Key_PageUp, {}, 1},
    };
    for (const Step& step : steps) {
        Key(step.focus, step.key, step.modifiers);
        EXPECT_EQ(CurrentLevel(), step.level) << step.focus->objectName().toStdString() << " " << step.key;
        EXPECT_EQ(window->eLevelNumber->text(), QString::number(step.level));
    }
    EXPECT_EQ(Item("NextLevel1")->shortcut(), QKeySequence(Qt::Key_PageDown));
    EXPECT_EQ(Item("FirstLevel1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Home));
}

// Ctrl+M and Ctrl+I are taken by no control: in the text fields and the Levels panel as anywhere else
// they run Move level to and Insert empty level.
TEST_F(ShortcutKeysTest, MoveLevelToAndInsertEmptyLevelRunWhereverTheFocusIs)
{
    EXPECT_EQ(Item("MoveLevelTo1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(Item("InsertEmptyLevel1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    // A hidden widget cannot take the focus, so the panel is opened first, and only if it is
    // closed.
    if (!FindPart<QDockWidget>(window, "dockLevels")->isVisible())
        FindPart<QAction>(window, "LevelsPanel1")->trigger();
    // This enables the name edit, which could not take the focus while disabled.
    window->btnChangeName->click();
    int asked = 0;
    QObject::connect(Item("MoveLevelTo1"), &QAction::triggered, [&] { ++asked; });
    QWidget* const focuses[] = {window->eLevelNumber, window->eLevelName, window->cbBonus, window->cbRepeat,
                                FindPart<TLevelOverview>(window, "levelOverview"), window->imgScreen, window->btnFill};
    duplicateAnswer = false;
    for (QWidget* focus : focuses) {
        SCOPED_TRACE(focus->objectName().toStdString());
        const std::size_t questionsBefore = duplicateQuestions.size();
        Key(focus, Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(duplicateQuestions.size(), questionsBefore + 1);
        // The question of Move level to is a dialog of its own: the key's arrival is enough here.
        QTimer::singleShot(0, [] {
            // Set up before the key press, this runs from the dialog's own event loop; otherwise
            // the open dialog would hold up the test.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        const int askedBefore = asked;
        Key(focus, Qt::Key_M, Qt::ControlModifier);
        EXPECT_EQ(asked, askedBefore + 1);
        Reactivate();
    }
}

TEST_F(ShortcutKeysTest, EnterInTheNumberBoxGoesToTheTypedLevelAndInTheNameEditStoresTheName)
{
    TypeLevelNumber(QStringLiteral("7"));
    QTest::keyClick(window->eLevelNumber, Qt::Key_Return);
    EXPECT_EQ(CurrentLevel(), 7);
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelNumber);

    TypeLevelNumber(QStringLiteral("40"));
    // Key_Enter is the keypad's key and Key_Return the main one; 40 lies outside 1 to 32, so the
    // level stays 7.
    QTest::keyClick(window->eLevelNumber, Qt::Key_Enter);
    EXPECT_EQ(MessageTexts(), (std::vector<QString>{"Please 1 between 32 !"}));
    EXPECT_EQ(CurrentLevel(), 7);
    TypeLevelNumber(QStringLiteral("7"));
    QTest::keyClick(window->eLevelNumber, Qt::Key_Return);

    Click(window->btnChangeName);
    ASSERT_TRUE(window->eLevelName->isEnabled());
    TypeText(window->eLevelName, QStringLiteral("ab1"));
    QTest::keyClick(window->eLevelName, Qt::Key_Return);
    // Level 7 has index 6, and "ab1" is stored in capitals, filled up with two spaces to five
    // characters.
    EXPECT_EQ(Levels().LevelNames[6], "AB1  ");
    EXPECT_FALSE(window->eLevelName->isEnabled());
}

} // namespace
} // namespace zq::test
