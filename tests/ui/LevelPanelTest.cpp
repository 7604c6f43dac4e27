// The level panel driven as a user does: the navigation buttons, the level-number entry, the name edit
// and the three attribute boxes.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QUndoStack>
#include <functional>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QWheelEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "platform/ApplicationTitle.h"
#include "view/Tiles.h"

namespace zq::test {
namespace {

// Drives the editor window through its buttons, keys and boxes and checks the stored level data,
// the texts shown and the messages recorded by the fixture. A redraw is made visible in one cell:
// SetUp puts a coloured brick there in every level, MarkGridCell draws over it, and the cell reads
// tileYellow once the level is drawn again or tileGrey while the mark is still there. GoTo sets
// the level through the document, so a case starts from a known level without the controls under
// test. The cases of a table share one window, so each has to set up its own level first.
class LevelPanelTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
        // Grid cell (0, 1) of every level holds a coloured brick, so that a mark drawn over it shows
        // whether the level was drawn again.
        for (int level = 1; level <= LevelCount; ++level)
            Document().SetCell(level, 0, 1, bcColoured);
    }

    void GoTo(int level)
    {
        Document().SetCurrentLevel(level);
    }

    // Levels count from 1 and the array from 0, so the name of level 4 is LevelNames[3].
    std::string StoredName() const { return Levels().LevelNames[CurrentLevel() - 1]; }
};

TEST_F(LevelPanelTest, NavigationButtonsStopAtTheEndsAndFirstAndLastAlwaysRedraw)
{
    struct Case {
        int start;
        QPushButton* TForm1::*button;
        int expected;
        // False only where a single step has nowhere to go, Prev at 1 and Next at 32; First and
        // Last redraw even when the level stays the same.
        bool redraws;
    };
    // Without it the click of the first case would itself take the focus out of the entry, and
    // that redraw would wipe the mark where the case expects it to stay.
    PressTab();   // the first move away from the number edit redraws the level
    const Case cases[] = {
        {1, &TForm1::btnPrev, 1, false},      {32, &TForm1::btnNextLevel, 32, false},
        {1, &TForm1::btnFirst, 1, true},      {32, &TForm1::btnLast, 32, true},
        {1, &TForm1::btnNextLevel, 2, true},  {2, &TForm1::btnPrev, 1, true},
        {17, &TForm1::btnFirst, 1, true},     {17, &TForm1::btnLast, 32, true},
    };
    for (const Case& c : cases) {
        // The table holds pointers to members, and the smart pointer has to be dereferenced before
        // .* can be applied to the form.
        QPushButton* button = (*window).*c.button;
        SCOPED_TRACE(button->objectName().toStdString() + " at level " + std::to_string(c.start));
        GoTo(c.start);
        // The mark goes on after the change of level and before the click, so that only the click
        // can wipe it.
        MarkGridCell(0, 1);
        Click(button);
        EXPECT_EQ(CurrentLevel(), c.expected);
        EXPECT_EQ(window->eLevelNumber->text(), QString::number(c.expected));
        EXPECT_EQ(ShownGridTile(0, 1), c.redraws ? tileYellow : tileGrey);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(LevelPanelTest, LeavingTheNumberEntryShowsTheLevelOrReports)
{
    const QString outOfRange = QStringLiteral("Please 1 between 32 !");
    const auto notANumber = [](const char* text) {
        return QStringLiteral("'%1' is not a valid integer value.").arg(QString::fromLatin1(text));
    };
    struct Case {
        const char* typed;
        int level;           // 0: the level stays 3
        QString message;     // empty: none
    };
    // A leading blank, a plus sign, leading zeros and the "$" of hexadecimal are read ($1F is 31),
    // but a trailing blank is not. 257 must be refused and not cut down to a byte, which would
    // give level 1. 2147483647 still fits 32 bits and is a number out of range, while 12345678901
    // does not fit and counts as no number at all.
    const Case cases[] = {
        {"32", 32, {}}, {" 7", 7, {}}, {"+7", 7, {}}, {"07", 7, {}}, {"$1F", 31, {}}, {"3", 3, {}},
        {"0", 0, outOfRange}, {"33", 0, outOfRange}, {"-5", 0, outOfRange}, {"257", 0, outOfRange},
        {"2147483647", 0, outOfRange}, {"$FFFFFFFF", 0, outOfRange},
        {"7 ", 0, notANumber("7 ")}, {"7a", 0, notANumber("7a")}, {"", 0, notANumber("")},
        {"$", 0, notANumber("$")}, {"12345678901", 0, notANumber("12345678901")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "'");
        GoTo(3);
        // A refused case leaves its message in the recorder, and the next case must find only its
        // own.
        messages.clear();
        TypeLevelNumber(QString::fromLatin1(c.typed));
        // Marked after typing, so that a yellow tile can come only from leaving the entry.
        MarkGridCell(0, 1);
        PressTab();
        // The focus moves on even when the text is refused; the user is not held in the entry.
        EXPECT_EQ(QApplication::focusWidget(), window->cbBonus);
        if (c.level != 0) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(CurrentLevel(), c.level);
            EXPECT_EQ(window->eLevelNumber->text(), QString::number(c.level));
            // This holds for "3" too: confirming the level already shown draws it again.
            EXPECT_EQ(ShownGridTile(0, 1), tileYellow);
        } else {
            ASSERT_EQ(MessageTexts(), std::vector<QString>{c.message});
            // A number outside 1 to 32 gives a plain message, a text that is no number an error
            // report.
            EXPECT_EQ(messages[0].kind, c.message == outOfRange ? ShownMessage::PlainMessage : ShownMessage::ErrorReport);
            EXPECT_EQ(CurrentLevel(), 3);
            // The refused text stays in the entry as typed and is not replaced by the 3 of the
            // current level.
            EXPECT_EQ(window->eLevelNumber->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(ShownGridTile(0, 1), tileGrey);
        }
    }
}

TEST_F(LevelPanelTest, TypingFiveThenClickingNextShowsLevelSix)
{
    // The keys below are meant for the entry as it is at the start, and the 5 has to replace the 1
    // shown there: added to it, it would give 15 or 51.
    ASSERT_EQ(QApplication::focusWidget(), window->eLevelNumber);
    QTest::keyClicks(window->eLevelNumber, QStringLiteral("5"));
    // The click first takes the focus out of the entry, which goes to level 5, and then steps on
    // to 6. A step counted from level 1 would end at 2.
    Click(window->btnNextLevel);
    EXPECT_EQ(CurrentLevel(), 6);
    EXPECT_EQ(window->eLevelNumber->text(), "6");
    EXPECT_TRUE(messages.empty());
}

TEST_F(LevelPanelTest, TheEntryIsCheckedOnlyWhenTheFocusMovesToAnotherControl)
{
    // Each check of "x" gives a report, so an empty message list proves that no check took place.
    TypeLevelNumber(QStringLiteral("x"));
    // A menu opened and closed from the keyboard, and the window losing and regaining activation.
    QTest::keyClick(window->eLevelNumber, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->File1->isVisible(); }));
    QTest::keyClick(window->File1, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->File1->isVisible(); }));
    // The first Esc closes the menu; this one goes to whatever has the focus then, so that the
    // menu bar lets go of the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
    // The focus must be back in the entry before the next part, which counts the moves out of it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == window->eLevelNumber; }));
    EXPECT_TRUE(messages.empty());

    // Each move to another control checks the text again; a right press on a button moves nothing.
    Click(window->btnFirst, Qt::RightButton);
    EXPECT_TRUE(messages.empty());
    PressTab();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    PressTab();
    // Tab leaves the entry, Backtab returns to it and Tab leaves it again: two moves out, two
    // reports. Coming back in checks nothing.
    EXPECT_EQ(MessageTexts(), (std::vector<QString>(2, "'x' is not a valid integer value.")));
}

TEST_F(LevelPanelTest, TheRealBoxesOfTheEntryShowOnceEachAndCloseWithEnterOrEsc)
{
    // With no recorder set, the messages open as real boxes, which the timer below has to answer.
    SetMessageRecorder(nullptr);
    struct Seen {
        QString title, text;
        QStringList buttons;
    };
    std::vector<Seen> seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // The timer fires every 10 ms, so most likely before a box is up; it then simply waits for
        // its next turn.
        if (box == nullptr || !box->isVisible())
            return;
        Seen shown{box->windowTitle(), {}, {}};
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty() && label->pixmap().isNull())
                shown.text = label->text();
        for (const QPushButton* button : box->findChildren<QPushButton*>())
            shown.buttons << button->text();
        seen.push_back(shown);
        // The box has just been added to the list, so a size of 1 means the first one, closed with
        // Esc; any later one gets Enter. A box that ignored its key would be recorded again and
        // break the count of two.
        QTest::keyClick(box, seen.size() == 1 ? Qt::Key_Escape : Qt::Key_Return);
    });
    // Started before the first Tab, because a modal box can hold that call until something closes
    // it.
    answer.start(10);
    for (const char* typed : {"99", "x"}) {
        TypeLevelNumber(QString::fromLatin1(typed));
        PressTab();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, ApplicationTitle());
    EXPECT_EQ(seen[0].text, "Please 1 between 32 !");
    EXPECT_EQ(seen[0].buttons, QStringList{"OK"});
    EXPECT_EQ(seen[1].title, ApplicationTitle());
    EXPECT_EQ(seen[1].text, "'x' is not a valid integer value.");
    EXPECT_EQ(seen[1].buttons, QStringList{"OK"});
    // Neither 99 nor "x" is taken, so the level is still the one the window started with.
    EXPECT_EQ(CurrentLevel(), 1);
}

TEST_F(LevelPanelTest, AButtonLeftDownWhileAReportWasShownIsReleased)
{
    // Under X11 the report swallows the release of the press that moved the focus; the button then
    // stays down. A button in that state is let go once the report is closed.
    TypeLevelNumber(QStringLiteral("x"));
    // Stands in for the press whose release was lost; no click is made, so the level does not
    // step.
    window->btnNextLevel->setDown(true);
    PressTab();
    ASSERT_EQ(messages.size(), 1u);
    // Waited for and not expected at once, as the release may come only when events are handled
    // after the report.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->btnNextLevel->isDown(); }));
}

TEST_F(LevelPanelTest, ANameEditStoresFiveCharactersPaddedWithBlanks)
{
    struct Case {
        QString typed;
        QString shown;
        std::string stored;
    };
    // Letters become capitals, the sixth and later characters are dropped, and the rest is filled
    // up to five. In the accented case é becomes É, stored as the single byte C9, the euro sign is
    // left out and x becomes X, so three blanks follow. The capital of ÿ lies outside Latin-1, so
    // FF is stored unchanged.
    const Case cases[] = {
        {"ab", "AB", "AB   "},
        {"", "", "     "},
        {"abcdefg", "ABCDE", "ABCDE"},
        {"z9 [-", "Z9 [-", "Z9 [-"},
        // Only characters with a single-byte form are taken; a capital without one keeps its letter.
        {QString::fromUtf8("\xC3\xA9\xE2\x82\xAC" "x"), QString::fromUtf8("\xC3\x89" "X"), "\xC9X   "},
        {QString::fromUtf8("\xC3\xBF"), QString::fromUtf8("\xC3\xBF"), "\xFF    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        GoTo(4);
        const QString before = QString::fromLatin1(StoredName());
        Click(window->btnChangeName);
        ASSERT_TRUE(window->eLevelName->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), window->eLevelName);
        EXPECT_EQ(window->eLevelName->selectedText(), before);
        // The old name is selected, so one Delete empties the edit. For the empty case this is the
        // whole input, and it is stored as five blanks.
        QTest::keyClick(window->eLevelName, Qt::Key_Delete);
        TypeText(window->eLevelName, c.typed);
        EXPECT_EQ(window->eLevelName->text(), c.shown);
        PressTab();
        EXPECT_EQ(StoredName(), c.stored);
        EXPECT_FALSE(window->eLevelName->isEnabled());
        // The edit keeps the text without its padding: "AB" is shown while "AB   " is stored.
        EXPECT_EQ(window->eLevelName->text(), c.shown);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(LevelPanelTest, ChangeTheNameWhileEditingStoresAndOpensTheEditAgain)
{
    GoTo(2);
    Click(window->btnChangeName);
    // The edit opens with its text selected, so the q replaces the whole name.
    QTest::keyClicks(window->eLevelName, QStringLiteral("q"));
    // A press on the playfield moves no focus: the edit stays open.
    PressOnPlayfield(100, 100);
    ReleaseOnPlayfield(100, 100);
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelName);
    EXPECT_NE(StoredName(), "Q    ");
    // The click moves the focus out of the edit, which stores the name, and then opens the edit
    // again with its text selected.
    Click(window->btnChangeName);
    EXPECT_EQ(StoredName(), "Q    ");
    EXPECT_TRUE(window->eLevelName->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelName);
    EXPECT_EQ(window->eLevelName->selectedText(), "Q");
}

// A change of level by a key or the View menu, with a name being typed, stores that name first (one
// "Rename level 5" step, as leaving the edit does) and leaves the edit open with the new level's name.
TEST_F(LevelPanelTest, AChangeOfLevelStoresTheNameBeingTyped)
{
    // Each change is a function, since two go by a key to the widget with the focus and two
    // trigger a menu action by its object name.
    const struct {
        const char* what;
        std::function<void()> change;
        int level;
    } cases[] = {
        {"PageDown", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown); }, 6},
        {"PageUp", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp); }, 4},
        {"View, First level", [this] { window->findChild<QAction*>(QStringLiteral("FirstLevel1"))->trigger(); }, 1},
        {"View, Last level", [this] { window->findChild<QAction*>(QStringLiteral("LastLevel1"))->trigger(); }, LevelCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GoTo(5);
        Document().SetLevelName(5, "GEMS ");
        window->ShowLevel();
        // Emptied after the preparation, so that the count of 1 below is the rename alone.
        window->Session().History().clear();
        Click(window->btnChangeName);
        QTest::keyClick(window->eLevelName, Qt::Key_Delete);
        QTest::keyClicks(window->eLevelName, QStringLiteral("qqq"));
        ASSERT_EQ(QApplication::focusWidget(), window->eLevelName);
        c.change();
        EXPECT_EQ(CurrentLevel(), c.level);
        // Read by the fixed index of level 5, because StoredName() now gives the name of the level
        // gone to.
        EXPECT_EQ(Levels().LevelNames[4], "QQQ  ");
        EXPECT_EQ(window->Session().History().count(), 1);
        EXPECT_EQ(window->Session().History().undoText(), "Rename level 5");
        EXPECT_TRUE(window->eLevelName->isEnabled());
        EXPECT_EQ(window->eLevelName->text(), QString::fromLatin1(StoredName()));
        PressTab();
        // The edit was still open on the new level's unchanged name; leaving it adds no second
        // step.
        EXPECT_EQ(window->Session().History().count(), 1);
    }
}

TEST_F(LevelPanelTest, PickingAnItemStoresItsValue)
{
    struct Case {
        QComboBox* TForm1::*box;
        const char* item;
        LevelAttribute attribute;
        int stored;
    };
    // The shot box stores the number in its caption, 4 for "4 X". The other two store codes, and
    // "None" for the object is 3, not 0.
    const Case cases[] = {
        {&TForm1::cbRepeat, "4 X", LevelAttribute::ShotCount, 4},
        {&TForm1::cbRepeat, "1 X", LevelAttribute::ShotCount, 1},
        {&TForm1::cbBonus, "Not a BONUS level", LevelAttribute::BonusType, 0},
        {&TForm1::cbBonus, "Break thru wall", LevelAttribute::BonusType, 3},
        {&TForm1::cbTuzkerek, "Triangle", LevelAttribute::ObjectType, 2},
        {&TForm1::cbTuzkerek, "None", LevelAttribute::ObjectType, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // None of the expected values is 0xFE, so a pick that stored nothing cannot pass, not even
        // where 0 is expected.
        Document().SetAttribute(9, c.attribute, 0xFE);
        GoTo(9);
        PickItem((*window).*c.box, QString::fromLatin1(c.item));
        EXPECT_EQ(Document().Attribute(9, c.attribute), c.stored);
        EXPECT_EQ(((*window).*c.box)->currentText(), c.item);
    }
}

TEST_F(LevelPanelTest, PickingTheItemAlreadyShownStoresItToo)
{
    Document().SetAttribute(1, LevelAttribute::ShotCount, 3);
    GoTo(1);
    // No GoTo follows, so the box is meant to go on showing "3 X" while the document holds 4.
    // Picking that item changes no index, and a store tied to a change of index would miss it.
    Document().SetAttribute(1, LevelAttribute::ShotCount, 4);
    PickItem(window->cbRepeat, QStringLiteral("3 X"));
    EXPECT_EQ(Levels().ShotCounts[0], 3);
}

TEST_F(LevelPanelTest, TypingIntoABoxStoresNothingAndTheNextShowRestoresIt)
{
    Document().SetAttribute(1, LevelAttribute::ObjectType, 1);
    GoTo(1);
    window->cbTuzkerek->setFocus(Qt::TabFocusReason);
    // Selects the text in the box, so that the typed word replaces it.
    QTest::keyClick(window->cbTuzkerek, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->cbTuzkerek, QStringLiteral("Disk"));
    QTest::keyClick(window->cbTuzkerek, Qt::Key_Return);
    EXPECT_EQ(window->cbTuzkerek->currentText(), "Disk");
    EXPECT_EQ(Levels().ObjectTypes[0], 1);
    // First redraws even at level 1, which fills the box again from the stored 1, "Circle".
    Click(window->btnFirst);
    EXPECT_EQ(window->cbTuzkerek->currentText(), "Circle");
}

TEST_F(LevelPanelTest, AWheelTurnsOnlyTheBoxThatHasTheFocus)
{
    Document().SetAttribute(1, LevelAttribute::BonusType, 1);
    GoTo(1);
    const auto turn = [this] {
        const QPointF at(20, 10);
        // The angle of -120 is one notch of an ordinary wheel, turned towards the user.
        QWheelEvent wheel(at, window->cbBonus->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->cbBonus, &wheel);
    };
    turn();
    EXPECT_EQ(Levels().BonusTypes[0], 1);
    // The wheel must not bring the focus to the box either, or a second notch would change the
    // value.
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelNumber);
    window->cbBonus->setFocus(Qt::TabFocusReason);
    turn();
    // Checks only that the value moved away from 1, not which item the notch led to.
    EXPECT_NE(Levels().BonusTypes[0], 1);
}

TEST_F(LevelPanelTest, AStoredValueWithoutAnItemShowsAnEmptyBoxAndStays)
{
    // The boxes have no item for a shot count of 0 or a bonus type of 7.
    Document().SetAttribute(6, LevelAttribute::ShotCount, 0);
    Document().SetAttribute(6, LevelAttribute::BonusType, 7);
    GoTo(6);
    EXPECT_EQ(window->cbRepeat->currentText(), "");
    EXPECT_EQ(window->cbBonus->currentText(), "");
    // Going to level 7 and back would overwrite both values if leaving or showing a level stored
    // what the boxes show.
    Click(window->btnNextLevel);
    Click(window->btnPrev);
    EXPECT_EQ(Levels().ShotCounts[5], 0);
    EXPECT_EQ(Levels().BonusTypes[5], 7);
    EXPECT_TRUE(messages.empty());
}

// A screen reader reads each field by what it is, not by its value; the labels keep their captions
// and stay without buddies (a buddy would take the "&" of the first for an access key).
TEST_F(LevelPanelTest, TheFieldsHaveAccessibleNamesAndTheLabelsStayAsTheyAre)
{
    const struct {
        QWidget* field;
        const char* name;
    } fields[] = {{window->eLevelNumber, "Level number"}, {window->eLevelName, "Level name"},
                  {window->cbBonus, "Type of bonus"}, {window->cbTuzkerek, "Type of object"},
                  {window->cbRepeat, "How many shot"}};
    for (const auto& f : fields) {
        // Qt keeps and owns the interface, so the test does not delete it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.field);
        ASSERT_NE(accessible, nullptr) << f.name;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromLatin1(f.name));
    }
    const struct {
        QLabel* label;
        const char* text;
    } labels[] = {{window->Label1, "Level number & name :"}, {window->Label2, "Type of bonus :"},
                  {window->Label3, "Type of object :"}, {window->Label4, "How many shot :"}};
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->text(), QString::fromLatin1(l.text));
        EXPECT_EQ(l.label->buddy(), nullptr) << l.text;
    }
}

} // namespace
} // namespace zq::test
