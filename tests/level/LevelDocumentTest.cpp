/*
 * Changes a LevelDocument through its own methods and compares the calls a RecordingListener wrote
 * down with the expected ones, in order. The first test covers the single changes and the load,
 * the next two the restoring of a LevelSnapshot, and the last the removal of listeners. Where only
 * a later step matters, the listener is added after the preparing edits or its calls are cleared,
 * because edits are announced too.
 */
#include "level/LevelDocument.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/level/ProgramFileFixture.h"

namespace zq::test {
namespace {

// Every change announces itself once, after it is made, to every listener, and changes nothing else.
TEST(LevelDocumentTest, EachChangeIsAnnouncedOnceAfterItIsMade)
{
    LevelSet loaded;
    loaded.LevelNames.fill("LOAD ");
    loaded.ShotCounts.fill(3);
    // Regions are written as first row and column to last row and column. The scattered cells 2,3,
    // 5,1 and 3,7 span rows 2 to 5 and columns 1 to 7, hence "from 2,1 to 5,7". An empty list of
    // cells announces nothing, but setting the current level to the value it already has is still
    // announced.
    const struct {
        const char* name;
        std::function<void(LevelDocument&)> change;
        std::vector<std::string> calls;
    } cases[] = {
        {"cell", [](LevelDocument& d) { d.SetCell(9, 4, 5, bcGrey); }, {"cells of level 9 from 4,5 to 4,5"}},
        {"fill",
         [](LevelDocument& d) { d.FillCells(2, {0, 1, 15, 14}, bcAlfal); },
         {"cells of level 2 from 0,1 to 15,14"}},
        {"scattered cells, as the region around them",
         [](LevelDocument& d) { d.SetCells(4, {{2, 3}, {5, 1}, {3, 7}}, bcGrey); },
         {"cells of level 4 from 2,1 to 5,7"}},
        {"no cells", [](LevelDocument& d) { d.SetCells(4, {}, bcGrey); }, {}},
        {"name", [](LevelDocument& d) { d.SetLevelName(32, "ABCDE"); }, {"name of level 32 ABCDE"}},
        {"shot count",
         [](LevelDocument& d) { d.SetAttribute(5, LevelAttribute::ShotCount, 4); },
         {"attribute 2 of level 5 4"}},
        {"current level", [](LevelDocument& d) { d.SetCurrentLevel(12); }, {"current level 12"}},
        {"the same current level again", [](LevelDocument& d) { d.SetCurrentLevel(1); }, {"current level 1"}},
        {"lives", [](LevelDocument& d) { d.SetUnlimitedLives(true); }, {"lives on"}},
        {"load",
         [&](LevelDocument& d) {
             // Leaving level 1 first makes the load's return to it visible. That return has no
             // call of its own: it shows in the "level 1" of the last announcement.
             d.SetCurrentLevel(6);
             d.ReplaceLevelSet(loaded, true, "GAME.PRG");
         },
         {"current level 6", "lives on", "file name GAME.PRG", "level set replaced, level 1"}},
    };
    for (const auto& c : cases) {
        // A new document for each case keeps one change from colouring the next; two listeners
        // show that the announcement does not stop at the first.
        LevelDocument document;
        RecordingListener first(document);
        RecordingListener second(document);
        document.AddListener(&first);
        document.AddListener(&second);
        c.change(document);
        EXPECT_EQ(first.calls, c.calls) << c.name;
        EXPECT_EQ(second.calls, c.calls) << c.name;
    }
}

TEST(LevelDocumentTest, RestoringALevelPutsBackAllOfItAndOnlyIt)
{
    LevelDocument document;
    document.SetCell(3, 0, 0, bcColoured);
    document.SetLevelName(3, "THREE");
    // The snapshot and the copy of the whole set are taken from the same state, so equality with
    // the copy proves the restore complete and confined to level 3.
    const LevelSnapshot saved = LevelSnapshot::Take(document.Levels(), 3);
    const LevelSet whole = document.Levels();

    // These edits touch every part a snapshot restores: all cells, the name and the three
    // attributes. The current level is moved as well, to show that it stays.
    document.FillCells(3, CellRegion::WholeLevel(), bcGrey);
    document.SetLevelName(3, "OTHER");
    document.SetAttribute(3, LevelAttribute::BonusType, 2);
    document.SetAttribute(3, LevelAttribute::ObjectType, 1);
    document.SetAttribute(3, LevelAttribute::ShotCount, 4);
    document.SetCurrentLevel(8);
    RecordingListener listener(document);
    document.AddListener(&listener);

    document.RestoreLevel(saved);

    EXPECT_EQ(document.Levels(), whole);
    EXPECT_EQ(document.CurrentLevel(), 8) << "a restore leaves the current level to the caller";
    // All 256 cells had been made grey and none was grey in the snapshot, so the region is the
    // whole level. Cells come first, then the name, then the attributes in the order of their
    // numbers.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"cells of level 3 from 0,0 to 15,15", "name of level 3 THREE",
                                                        "attribute 0 of level 3 0", "attribute 1 of level 3 0",
                                                        "attribute 2 of level 3 0"}));
}

// A restore announces the cells it changed as the region around them, so that a view draws no more
// than those; where no cell changed (a name or an attribute put back), the whole level as before.
TEST(LevelDocumentTest, ARestoreAnnouncesTheRegionAroundTheCellsItChanged)
{
    LevelDocument document;
    document.SetCells(3, {{2, 3}, {6, 9}}, bcAlfal);
    document.SetLevelName(3, "THREE");
    // This snapshot has the two special cells and the name THREE, while the one below has them
    // empty and the name OTHER.
    const LevelSnapshot changed = LevelSnapshot::Take(document.Levels(), 3);
    document.SetCells(3, {{2, 3}, {6, 9}}, bcEmpty);
    document.SetLevelName(3, "OTHER");
    const LevelSnapshot renamed = LevelSnapshot::Take(document.Levels(), 3);
    RecordingListener listener(document);
    document.AddListener(&listener);

    document.RestoreLevels({changed});
    ASSERT_FALSE(listener.calls.empty());
    // Only 2,3 and 6,9 differ from the snapshot, so they are the corners of the announced region.
    EXPECT_EQ(listener.calls.front(), "cells of level 3 from 2,3 to 6,9");
    EXPECT_EQ(document.Levels().LevelGrids[CellIndex(3, 6, 9)], bcAlfal);

    // Cells are brought back to what the second snapshot holds and the name is not, so the next
    // restore finds a difference in the name alone.
    document.SetCells(3, {{2, 3}, {6, 9}}, bcEmpty);
    document.SetLevelName(3, "THREE");
    // The two edits above were recorded as well and would otherwise be at the front of the list.
    listener.calls.clear();
    document.RestoreLevel(renamed);
    ASSERT_FALSE(listener.calls.empty());
    EXPECT_EQ(listener.calls.front(), "cells of level 3 from 0,0 to 15,15");
    EXPECT_EQ(document.Levels().LevelNames[2], "OTHER");
}

// A view that goes away while the document lives on hears nothing more, also when it leaves while it is
// being told of a change.
TEST(LevelDocumentTest, ARemovedListenerHearsNothingMore)
{
    LevelDocument document;
    struct LeavingListener : LevelDocumentListener {
        LevelDocument* document = nullptr;
        int told = 0;
        void CurrentLevelChanged() override
        {
            ++told;
            // The listener leaves from inside the notification, so the document's walk through its
            // listeners has to bear a removal under way.
            document->RemoveListener(this);
        }
    } leaving;
    leaving.document = &document;
    RecordingListener staying(document);
    RecordingListener removed(document);
    // The leaving listener is added first: if its removal made the walk skip the next one,
    // "staying" would miss level 2.
    document.AddListener(&leaving);
    document.AddListener(&staying);
    document.AddListener(&removed);
    document.RemoveListener(&removed);

    document.SetCurrentLevel(2);
    document.SetCurrentLevel(3);

    EXPECT_EQ(leaving.told, 1);
    EXPECT_EQ(staying.calls, (std::vector<std::string>{"current level 2", "current level 3"}));
    EXPECT_TRUE(removed.calls.empty());
}

} // namespace
} // namespace zq::test
