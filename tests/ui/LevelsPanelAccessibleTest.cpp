// The Levels panel as a screen reader reads it: a list of the 32 levels with their names, the
// selected levels and the current one marked.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QTest>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "ui/LevelOverviewWidget.h"

namespace zq::test {
namespace {

// Reads the Levels panel through Qt's accessibility interface while clicks, keys and a change of
// focus alter its state. SetUp docks the panel and keeps the widget together with its list
// interface. LevelsWith asks each level's item for its state and collects the levels that satisfy
// one of these predicates, so a test compares plain lists of numbers. Selection, current level and
// focus are read separately, because they can differ.
constexpr auto Selected = [](QAccessible::State state) { return bool(state.selected); };
constexpr auto Active = [](QAccessible::State state) { return bool(state.active); };
constexpr auto Focused = [](QAccessible::State state) { return bool(state.focused); };

class LevelsPanelAccessibleTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
        ShowLevelsPanelDocked();
        // A failed ASSERT inside the helper ends only the helper, so SetUp has to stop by itself
        // before it looks for the parts.
        ASSERT_FALSE(HasFatalFailure());
        overview = FindPart<TLevelOverview>(window, "levelOverview");
        list = QAccessible::queryAccessibleInterface(overview);
        ASSERT_NE(list, nullptr);
    }
    // Children count from 0, so level 1 is child 0.
    QAccessibleInterface* Item(int level) const { return list->child(level - 1); }
    void Click(int level, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(overview, Qt::LeftButton, modifiers, overview->Layout().LevelRect(level).center());
    }
    // The levels whose items have a state, in order.
    template <typename Wanted>
    std::vector<int> LevelsWith(Wanted wanted) const
    {
        std::vector<int> levels;
        for (int level = 1; level <= LevelCount; ++level)
            if (wanted(Item(level)->state()))
                levels.push_back(level);
        return levels;
    }

    TLevelOverview* overview = nullptr;
    QAccessibleInterface* list = nullptr;
};

TEST_F(LevelsPanelAccessibleTest, IsAListOfTheLevelsByNumberAndName)
{
    Document().SetLevelName(6, "ZELMO");
    Document().SetLevelName(32, "ARR  ");
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Levels"));
    ASSERT_EQ(list->childCount(), LevelCount);
    const struct {
        int level;
        const char* text;
    } cases[] = {{6, "Level 6 ZELMO"}, {32, "Level 32 ARR"}};
    // The blanks that pad a stored name are not read out: "ARR  " gives "Level 32 ARR".
    for (const auto& c : cases) {
        QAccessibleInterface* item = Item(c.level);
        ASSERT_NE(item, nullptr) << c.text;
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromLatin1(c.text));
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), c.level - 1);
        // rect() and childAt() both use screen coordinates, so the centre needs no mapping.
        EXPECT_EQ(list->childAt(item->rect().center().x(), item->rect().center().y()), item) << c.text;
    }
    // Index 32 is one past the last level.
    EXPECT_EQ(list->child(LevelCount), nullptr);
}

TEST_F(LevelsPanelAccessibleTest, TheItemsFollowTheSelectionAndTheCurrentLevel)
{
    Click(2);
    // Extends the selection from 2 to 4, while the current level stays at 2.
    Click(4, Qt::ShiftModifier);
    ASSERT_EQ(Document().CurrentLevel(), 2);
    EXPECT_EQ(LevelsWith(Selected), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(LevelsWith(Active), std::vector<int>{2});
    ASSERT_TRUE(overview->hasFocus());
    EXPECT_EQ(LevelsWith(Focused), std::vector<int>{2});
    EXPECT_EQ(list->focusChild(), Item(2));

    QTest::keyClick(overview, Qt::Key_Right);
    ASSERT_EQ(Document().CurrentLevel(), 3);
    EXPECT_EQ(LevelsWith(Active), std::vector<int>{3});
    EXPECT_EQ(list->focusChild(), Item(3));

    // With the focus elsewhere no item is focused, but the current level stays marked as active.
    window->cbOrokElet->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(LevelsWith(Focused), std::vector<int>{});
    EXPECT_EQ(list->focusChild(), nullptr);
    EXPECT_EQ(LevelsWith(Active), std::vector<int>{3});
}

} // namespace
} // namespace zq::test
