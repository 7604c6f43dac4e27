// The editor's load and save of a game file of any kind: what Save as writes for each suffix of the
// target, from a program file and from an image, and that the image is used only for its own file.
#include <gtest/gtest.h>

#include "level/GameFileKeeper.h"
#include "level/GzipStream.h"
#include "level/Pc64File.h"
#include "level/ProgramFile.h"
#include "tests/level/DiskImageFixture.h"
#include "tests/level/ProgramFileFixture.h"
#include "tests/platform/FileFixtures.h"

namespace zq::test {
namespace {

// The suffix of the target alone picks the container here, since every save starts from the same
// loaded program file. Disk and tape images need an image to put the game into, and a program file
// brings none.
TEST(GameFileKeeperTest, SaveAsFromAProgramFileWritesWhatTheSuffixSaysAndNoImage)
{
    TempFolder folder;
    const std::vector<std::uint8_t> game = ReadBytes(ZQ_DATA_DIR "/ZELMO.PRG");
    WriteBytes(folder / "zelmo.prg", game);
    GameFileKeeper keeper;
    LevelDocument document;
    // The null chooser will do because a program file holds one game and there is nothing to
    // choose between.
    ASSERT_TRUE(keeper.Load(document, folder / "zelmo.prg", "", nullptr));
    EXPECT_EQ(keeper.EntryName(document.CurrentFileName()), "");

    keeper.Save(document, folder / "my levels.p01");
    // The name inside the PC64 file is made from the target's own name, without suffix and in
    // capitals: "my levels.p01" gives "MY LEVELS".
    EXPECT_EQ(ReadBytes(folder / "my levels.p01"), MakePc64File("MY LEVELS", game));
    keeper.Save(document, folder / "zelmo.prg.gz");
    // The content is unpacked before comparing, so the test does not depend on how the gzip stream
    // was compressed.
    EXPECT_EQ(Gunzip(ReadBytes(folder / "zelmo.prg.gz"), MaxDiskImageBytes), game);
    keeper.Save(document, folder / "PLAIN");
    EXPECT_EQ(ReadBytes(folder / "PLAIN.PRG"), game);
    for (const char* refused : {"GAME.D64", "GAME.d71.gz", "GAME.T64"}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(FailureMessageOf([&] { keeper.Save(document, folder / refused); }), "no failure");
        // A refusal has to come before the target is created, or the user would be left with an
        // empty or partial file.
        EXPECT_FALSE(std::filesystem::exists(folder / refused));
    }
    // The loop above accepts any failure text; this pins down the wording for a D64, with the
    // target's path in front.
    EXPECT_EQ(FailureMessageOf([&] { keeper.Save(document, folder / "GAME.D64"); }),
              folder / "GAME.D64" + ": the game was not loaded from a D64 disk image, so it cannot be saved as one");
}

TEST(GameFileKeeperTest, TheImageIsWrittenOnlyForTheFileItCameFrom)
{
    TempFolder folder;
    const std::vector<std::uint8_t> game = ReadBytes(ZQ_DATA_DIR "/ZELMO.PRG");
    TestDisk disk;
    // The game is the second entry, so a load that simply took the first program would be noticed.
    disk.Add("LOADER", 0x82, RandomProgram(1, 300));
    disk.Add("ZELMO", 0x82, game);
    WriteBytes(folder / "GAME.D64", disk.Bytes());
    GameFileKeeper keeper;
    LevelDocument document;
    // The entry is asked for in small letters and found as "ZELMO". With the name given, two
    // programs on the disk need no chooser.
    ASSERT_TRUE(keeper.Load(document, folder / "GAME.D64", "zelmo", nullptr));
    EXPECT_EQ(keeper.EntryName(document.CurrentFileName()), "ZELMO");
    keeper.Save(document, folder / "COPY.P00");
    // The name in the PC64 file is now that of the disk entry, not "COPY" from the target: a known
    // entry name goes before the file's name.
    EXPECT_EQ(ReadBytes(folder / "COPY.P00"), MakePc64File("ZELMO", game));
    keeper.Save(document, folder / "copy.d64");
    // Saving unedited levels under a new image name gives the whole disk back byte for byte,
    // LOADER included, so the keeper holds the image and not just the game.
    EXPECT_EQ(ReadBytes(folder / "copy.d64"), disk.Bytes());

    // A recovery puts another image's levels in place without this load: this image is not theirs, and
    // their own image takes them where its game is clear.
    TestDisk other;
    other.Add("OTHER", 0x82, game);
    WriteBytes(folder / "OTHER.D64", other.Bytes());
    std::vector<std::uint8_t> unlimited = game;
    // Three no-operation bytes in the lives patch make this game differ from the one on OTHER.D64,
    // so a save that left the image as it was would fail the comparison below.
    std::copy_n("\xEA\xEA\xEA", 3, unlimited.begin() + LivesPatchOffset);
    // This fills the document directly, so the keeper still holds GAME.D64 while the document's
    // file name is already OTHER.D64.
    LoadProgramBytes(document, folder / "OTHER.D64", unlimited);
    // The keeper compares the document's file name with that of its own image; they differ, so it
    // must not answer "ZELMO".
    EXPECT_EQ(keeper.EntryName(document.CurrentFileName()), "");
    keeper.Save(document, folder / "OTHER.D64");
    TestDisk expected;
    expected.Add("OTHER", 0x82, unlimited);
    EXPECT_EQ(ReadBytes(folder / "OTHER.D64"), expected.Bytes());
    // No THIRD.D64 exists in the folder, so there is neither a held image nor one on disk to take
    // the levels, and the save is refused.
    LoadProgramBytes(document, folder / "THIRD.D64", game);
    EXPECT_EQ(FailureMessageOf([&] { keeper.Save(document, folder / "THIRD.D64"); }),
              folder / "THIRD.D64" + ": the game was not loaded from a D64 disk image, so it cannot be saved as one");
}

TEST(GameFileKeeperTest, WithNothingLoadedNoContainerIsWritten)
{
    TempFolder folder;
    GameFileKeeper keeper;
    const LevelDocument nothingLoaded;
    // The compressed program file is refused as well: without a loaded game only a plain program
    // file can be written.
    for (const char* refused : {"LEVELS.P00", "LEVELS.D64", "LEVELS.PRG.GZ"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(FailureMessageOf([&] { keeper.Save(nothingLoaded, folder / refused); }),
                  folder / refused + ": with no game loaded, the levels are saved into a program file only");
        EXPECT_FALSE(std::filesystem::exists(folder / refused));
    }
}

TEST(GameFileKeeperTest, ACancelledChoiceChangesNothing)
{
    TempFolder folder;
    TestDisk disk;
    // Two programs and an empty entry name leave the load undecided, so it has to call the
    // chooser.
    disk.Add("ONE", 0x82, RandomProgram(1, 13000));
    disk.Add("TWO", 0x82, RandomProgram(2, 13000));
    WriteBytes(folder / "TWO.D64", disk.Bytes());
    GameFileKeeper keeper;
    LevelDocument document;
    std::vector<std::string> offered;
    const auto cancel = [&](const std::string&, const GameContainer& container, const std::vector<std::size_t>& programs) {
        // The numbers handed to the chooser are indexes into container.entries, so names are
        // looked up there.
        for (const std::size_t i : programs)
            offered.push_back(container.entries[i].name);
        // An empty optional means the user cancelled, and Load then returns false instead of
        // throwing.
        return std::optional<std::size_t>();
    };
    EXPECT_FALSE(keeper.Load(document, folder / "TWO.D64", "", cancel));
    EXPECT_EQ(offered, (std::vector<std::string>{"ONE", "TWO"}));
    EXPECT_EQ(document.CurrentFileName(), "");
    const auto second = [](const std::string&, const GameContainer&, const std::vector<std::size_t>& programs) {
        // The answer is an entry index taken from the list, not a position in it.
        return std::optional<std::size_t>(programs[1]);
    };
    // The cancelled load must leave the keeper usable, so the same keeper and document are used
    // again.
    EXPECT_TRUE(keeper.Load(document, folder / "TWO.D64", "", second));
    EXPECT_EQ(keeper.EntryName(document.CurrentFileName()), "TWO");
}

} // namespace
} // namespace zq::test
