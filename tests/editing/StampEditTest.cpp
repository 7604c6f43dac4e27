// A stamp put into the current level through the editing session, without a window: one step named
// for the stamp and the level, its empty cells as the selection's transparent empty cells say, the
// mirrors, the raised shot count, and its undo back to the levels as they were.
#include <QFile>
#include <QString>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <optional>

#include "editing/CellEdits.h"
#include "editing/CellSelection.h"
#include "editing/EditingSession.h"
#include "tests/editing/NoQuestions.h"
#include "level/CellsText.h"
#include "level/StampPlacement.h"

namespace zq::test {
namespace {

class StampEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.Load(QFile::encodeName(QStringLiteral(ZQ_DATA_DIR "/ZELMO.PRG")).toStdString());
        session.Document().SetCurrentLevel(Level);
        session.Document().SetAttribute(Level, LevelAttribute::ShotCount, 1);
        session.History().clear();
    }

    static constexpr int Level = 5;
    NoQuestions questions;
    EditingSession session{questions};
};

TEST_F(StampEditTest, AStampIsOneStepNamedForItAndItsLevelThatUndoTakesBackWhole)
{
    // Grey, special and empty cells, so that the empty ones show whether they replaced what was under them.
    const CellBlock stamp = ReadCellsText("#.#\n.A.\n");
    const GridCell at{2, 4};
    const MirrorLines mirrors{true, true};
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent empty cells" : "empty cells replace");
        session.Selection().SetTransparentEmptyCells(transparent);
        const LevelSet before = session.Document().Levels();
        LevelSet expected = before;
        ASSERT_TRUE(PutStamp(expected, Level, stamp,
                             {at, transparent ? EmptyCellMode::Transparent : EmptyCellMode::Replace, mirrors}));

        PlaceStamp(session, QStringLiteral("DOOR"), stamp, at, mirrors);
        EXPECT_TRUE(session.Document().Levels() == expected);
        EXPECT_EQ(session.Document().Attribute(Level, LevelAttribute::ShotCount), 2);
        ASSERT_EQ(session.History().count(), 1);
        EXPECT_EQ(session.History().undoText(), QStringLiteral("Stamp DOOR in level 5"));

        session.Undo();
        EXPECT_TRUE(session.Document().Levels() == before);
        EXPECT_EQ(session.Document().Attribute(Level, LevelAttribute::ShotCount), 1);
        session.Redo();
        EXPECT_TRUE(session.Document().Levels() == expected);
        session.Undo();
        session.History().clear();
    }
}

// The two ways of putting the same stamp differ on this level: the case shows the toggle is followed.
TEST_F(StampEditTest, TheEmptyCellsFollowTheSelectionsToggle)
{
    const CellBlock stamp = ReadCellsText("...\n");
    session.Document().SetCell(Level, 0, 3, bcGrey);
    session.Selection().SetTransparentEmptyCells(true);
    PlaceStamp(session, QStringLiteral("gap"), stamp, {0, 2}, {});
    EXPECT_EQ(session.Document().CurrentCell(0, 3), bcGrey);
    EXPECT_EQ(session.History().count(), 0) << "a stamp that changes nothing is no step";
    session.Selection().SetTransparentEmptyCells(false);
    PlaceStamp(session, QStringLiteral("gap"), stamp, {0, 2}, {});
    EXPECT_EQ(session.Document().CurrentCell(0, 3), bcEmpty);
    EXPECT_EQ(session.History().undoText(), QStringLiteral("Stamp gap in level 5"));
}

} // namespace
} // namespace zq::test
