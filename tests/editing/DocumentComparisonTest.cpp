// The comparison of two documents without any window: it follows the edits, undos and loads of both at
// once, steps to the levels that differ, and takes a level from the other document as one step.
#include <QUndoStack>
#include <gtest/gtest.h>
#include <optional>

#include "editing/DocumentComparison.h"
#include "editing/DocumentSignals.h"
#include "editing/EditingSession.h"
#include "tests/editing/NoQuestions.h"
#include "editing/LevelEdits.h"

namespace zq::test {
namespace {

// Every level named and filled alike, so that each difference below is the only one.
LevelSet SameLevels()
{
    LevelSet levels;
    levels.LevelNames.fill("ABCDE");
    return levels;
}

// The members are built in this order and destroyed in reverse. The comparison is made from the
// documents and signals above it, so it must stay last. Changes to here can go through the session
// and be undone; other is a bare document that the tests change directly.
class DocumentComparisonTest : public ::testing::Test {
protected:
    // The comparison already exists when this runs, so both loads reach it as changes, and each
    // test starts from two equal sets.
    void SetUp() override
    {
        here.Document().ReplaceLevelSet(SameLevels(), false, "A.PRG");
        other.ReplaceLevelSet(SameLevels(), false, "B.PRG");
    }
    // The marked levels as numbers from 1 in rising order; bit 0 of the set stands for level 1,
    // hence the level - 1.
    std::vector<int> Marked() const
    {
        std::vector<int> levels;
        for (int level = 1; level <= LevelCount; ++level)
            if (comparison.MarkedLevels().test(static_cast<std::size_t>(level - 1)))
                levels.push_back(level);
        return levels;
    }

    NoQuestions questions;
    EditingSession here{questions};
    LevelDocument other;
    DocumentSignals otherSignals{other};
    DocumentComparison comparison{here.Document(), here.Signals(), other, otherSignals, QStringLiteral("B.PRG")};
};

TEST_F(DocumentComparisonTest, FollowsTheChangesOfBothDocumentsOnceEach)
{
    // Connected after SetUp, so the two loads there are not counted.
    int told = 0;
    QObject::connect(&comparison, &DocumentComparison::changed, [&] { ++told; });
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(comparison.CurrentLevelText(), "Level 1 is the same in B.PRG");

    other.SetCell(1, 2, 3, bcGrey);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Marked(), std::vector<int>{1});
    // The arguments of SetCell are level, row and column: the change at (1, 2, 3) comes back as
    // cell {2, 3} of level 1.
    EXPECT_EQ(comparison.Of(1).differingCells, (std::vector<GridCell>{{2, 3}}));
    EXPECT_EQ(comparison.CurrentLevelText(), "Level 1: 1 cell differs from B.PRG; name and attributes the same");

    // Painted the same here: the same again. Then a name and an attribute of another level.
    here.Edit(QStringLiteral("Paint"), [](LevelDocument& document) { document.SetCell(1, 2, 3, bcGrey); });
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(Marked().empty());
    other.SetLevelName(9, "OTHER");
    here.Edit(QStringLiteral("Shots"), [](LevelDocument& document) {
        document.SetAttribute(20, LevelAttribute::ShotCount, 2);
    });
    // One difference was made in each document, a name in other and a shot count here, and both
    // count alike.
    EXPECT_EQ(Marked(), (std::vector<int>{9, 20}));
    // Two more edits, two more signals: 2 + 2. A signal sent twice for one edit would show here.
    EXPECT_EQ(told, 4);

    // The undo of here's paint marks level 1 again; a cell under a wall is told but not marked.
    here.Undo();
    // The first undo takes back the shot count of level 20, this one the paint on level 1. Level 9
    // stays marked, because its name was changed in other, which this history does not touch.
    here.Undo();
    EXPECT_EQ(Marked(), (std::vector<int>{1, 9}));
    // The text speaks of the level that is current in here's document, so moving there is enough
    // to change it.
    here.Document().SetCurrentLevel(9);
    EXPECT_EQ(comparison.CurrentLevelText(), "Level 9: bricks the same as in B.PRG; name differs, attributes the same");
    other.SetCell(9, 0, 15, bcAlfal);
    EXPECT_EQ(Marked(), (std::vector<int>{1, 9}));
    EXPECT_EQ(comparison.CurrentLevelText(),
              "Level 9: bricks the same as in B.PRG; name differs, attributes the same; 1 cell under the walls "
              "differs");

    // A load into either compares every level anew.
    here.Edit(QStringLiteral("Paint"), [](LevelDocument& document) { document.SetCell(12, 0, 1, bcGrey); });
    // Loading equal levels into other clears what set levels 1 and 9 apart; the paint on level 12
    // is in here and remains.
    other.ReplaceLevelSet(SameLevels(), false, "B.PRG");
    EXPECT_EQ(Marked(), std::vector<int>{12});
    here.Document().ReplaceLevelSet(SameLevels(), false, "A.PRG");
    EXPECT_TRUE(Marked().empty());
    // The current level was 9 before the load; the text shows that it is 1 again.
    EXPECT_EQ(comparison.CurrentLevelText(), "Level 1 is the same in B.PRG");
}

TEST_F(DocumentComparisonTest, StepsToTheNextAndPreviousMarkedLevelRoundTheEnds)
{
    // With no marked level there is nowhere to step, and StepText must accept that empty result.
    EXPECT_FALSE(comparison.NextMarkedLevel(1));
    EXPECT_EQ(comparison.StepText(comparison.NextMarkedLevel(1), 1), "No level differs from B.PRG");
    for (const int level : {4, 30})
        other.SetCell(level, 0, 7, bcColoured);
    // wrapped tells that the step went past an end. From 30 forward it passes 32 and goes on from
    // 1 to 4, so it is true; from 32 backward it reaches 30 directly, so it is false. Starts such
    // as 31 and 2 show that the current level need not be marked itself.
    const struct {
        int from;
        int step;
        int level;
        bool wrapped;
    } cases[] = {
        {1, 1, 4, false}, {4, 1, 30, false}, {30, 1, 4, true}, {31, 1, 4, true},
        {30, -1, 4, false}, {4, -1, 30, true}, {2, -1, 30, true}, {32, -1, 30, false},
    };
    for (const auto& c : cases) {
        here.Document().SetCurrentLevel(c.from);
        const auto step = comparison.NextMarkedLevel(c.step);
        ASSERT_TRUE(step) << c.from << " by " << c.step;
        EXPECT_EQ(step->level, c.level) << c.from << " by " << c.step;
        EXPECT_EQ(step->wrapped, c.wrapped) << c.from << " by " << c.step;
    }
    here.Document().SetCurrentLevel(30);
    EXPECT_EQ(comparison.StepText(comparison.NextMarkedLevel(1), 1), "Round past level 32 to level 4");
    // Backward from 30 level 4 is reached without passing an end, and such a plain step has no
    // text.
    EXPECT_EQ(comparison.StepText(comparison.NextMarkedLevel(-1), -1), "");
    // Copies here's own cell into other, which makes level 4 equal again. Level 30, the current
    // one, is then the sole marked level.
    other.SetCell(4, 0, 7, here.Document().Levels().LevelGrids[CellIndex(4, 0, 7)]);
    EXPECT_EQ(comparison.StepText(comparison.NextMarkedLevel(1), 1),
              "Level 30 is the only level that differs from B.PRG");
}

TEST_F(DocumentComparisonTest, TakingALevelIsOneStepThatKeepsTheCellsUnderTheWalls)
{
    // The whole row, including its cells under the walls, so that the test can tell which cells
    // are taken and which are kept.
    for (int column = 0; column < GridColumns; ++column)
        other.SetCell(5, 6, column, bcGrey);
    other.SetLevelName(5, "TAKEN");
    other.SetAttribute(5, LevelAttribute::BonusType, 3);
    other.SetAttribute(5, LevelAttribute::ObjectType, 2);
    other.SetAttribute(5, LevelAttribute::ShotCount, 1);
    // A difference in a neighbouring level, which must still be there after level 5 is taken.
    other.SetCell(6, 1, 1, bcAlfal);
    here.Document().SetCurrentLevel(5);
    // A copy of the whole set, not a reference, so that it still holds the old state after the
    // edit.
    const LevelSet before = here.Document().Levels();

    TakeLevelFrom(here, other.Levels(), comparison.OtherName());
    // Cells, name and attributes all change, yet the history holds one entry, so a single undo
    // must bring everything back.
    EXPECT_EQ(here.History().count(), 1);
    EXPECT_EQ(here.History().undoText(), "Take level 5 from B.PRG");
    const LevelComparison taken = comparison.Of(5);
    EXPECT_FALSE(taken.IsMarked());
    // The two cells of row 6 under the walls kept here's values. They still differ, but do not
    // mark the level.
    EXPECT_EQ(taken.differingOuterCells, 2);
    EXPECT_EQ(here.Document().Levels().LevelNames[4], "TAKEN");
    EXPECT_EQ(here.Document().Attribute(5, LevelAttribute::ObjectType), 2);
    // Only level 5 was taken.
    EXPECT_EQ(Marked(), std::vector<int>{6});

    here.Undo();
    // Compares the complete set, so a name or attribute left behind by the undo would show as well
    // as a cell.
    EXPECT_EQ(here.Document().Levels(), before);
    EXPECT_EQ(Marked(), (std::vector<int>{5, 6}));
}

} // namespace
} // namespace zq::test
