/*
 * Checks how a game file's bytes become a level set and back. The layout tests call EncodeProgram
 * and DecodeProgram directly; the others load and save real files through the fixture's document
 * and listener. A load replaces levels, tail, lives flag and file name together, while a save
 * encodes the document without changing or announcing anything. Some byte values are converted on
 * the way, so expected files are built from the original plus those conversions. Two tests hold a
 * file's lock to show that a save waits for it.
 */
#include "level/ProgramFile.h"

#include <algorithm>
#include <optional>
#include <set>
#include <thread>
#include <unistd.h>

#include "level/AttributeCodes.h"
#include "platform/FileLock.h"

#include "tests/level/ProgramFileFixture.h"

namespace zq::test {
namespace {

TEST(ProgramLayoutTest, EachCellHasItsIndexAndItsBitsInTheFile)
{
    // Four cells share a byte, the first in the lowest two bits: the offset is 2049 + index / 4
    // and the shift 2 * (index % 4). Level 3, row 2, column 9 is index 512 + 32 + 9 = 553, which
    // gives 2049 + 138 = 2187 and shift 2.
    const struct {
        int level, row, column;
        std::size_t index, fileOffset;
        int shift;
    } cases[] = {
        {1, 0, 0, 0, 2049, 0},          {1, 0, 3, 3, 2049, 6},        {1, 0, 5, 5, 2050, 2},
        {1, 1, 0, 16, 2053, 0},         {2, 0, 0, 256, 2113, 0},      {3, 2, 9, 553, 2187, 2},
        {32, 15, 15, 8191, 4096, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellIndex(c.level, c.row, c.column), c.index);
        LevelSet levels;
        levels.LevelGrids[c.index] = bcGrey;
        const std::vector<std::uint8_t> bytes = EncodeProgram(levels, false);
        // Every grid byte is checked, not just the expected one, so a cell that also wrote into a
        // neighbour would be found. Grey is stored as 3, both bits set.
        for (std::size_t offset = GridOffset; offset < GridOffset + GridBytes; ++offset)
            EXPECT_EQ(bytes[offset], offset == c.fileOffset ? 3 << c.shift : 0)
                << "cell " << c.index << " offset " << offset;
        EXPECT_EQ(DecodeProgram(bytes).levels.LevelGrids, levels.LevelGrids) << "cell " << c.index;
    }
}

TEST(ProgramLayoutTest, NamesAndAttributesLieAtTheirOffsets)
{
    LevelSet levels;
    // Default names are written as 0xC0 bytes, which do not read back as the same names; blanks
    // let the comparison of decoded names at the end hold.
    levels.LevelNames.fill("     ");
    levels.LevelNames[0] = "ABCDE";
    levels.LevelNames[31] = "Z    ";
    levels.BonusTypes[0] = 1;
    levels.BonusTypes[31] = 3;
    levels.ObjectTypes[0] = 2;
    levels.ObjectTypes[31] = 1;
    levels.ShotCounts[0] = 4;
    levels.ShotCounts[31] = 2;
    const std::vector<std::uint8_t> bytes = EncodeProgram(levels, false);

    // A name does not lie in one piece: the file holds the first characters of all 32 levels, then
    // all second ones, so one level's characters are 32 bytes apart.
    const std::size_t level1Name[] = {10689, 10721, 10753, 10785, 10817};
    for (int k = 0; k < NameLength; ++k)
        EXPECT_EQ(bytes[level1Name[k]], k + 1) << "character " << k + 1;
    // Level 32's first character is at 10689 + 31 = 10720, and letters count from A = 1, so Z is
    // 26.
    EXPECT_EQ(bytes[10720], 26);
    // The attribute tables have one byte per level. Checking levels 1 and 32 fixes both ends of
    // each, such as 10561 and 10592 for the bonus types.
    EXPECT_EQ(bytes[10561], 1);
    EXPECT_EQ(bytes[10592], 3);
    EXPECT_EQ(bytes[10241], 2);
    EXPECT_EQ(bytes[10272], 1);
    EXPECT_EQ(bytes[10593], 4);
    EXPECT_EQ(bytes[10624], 2);
    const LevelSet decoded = DecodeProgram(bytes).levels;
    EXPECT_EQ(decoded.LevelNames, levels.LevelNames);
    EXPECT_EQ(decoded.BonusTypes, levels.BonusTypes);
    EXPECT_EQ(decoded.ObjectTypes, levels.ObjectTypes);
    EXPECT_EQ(decoded.ShotCounts, levels.ShotCounts);
}

TEST_F(ProgramFileTest, LoadThenSaveChangesExactlyTheConvertedBytes)
{
    const struct {
        const char* name;
        // Lives bytes of neither known kind load as unlimited lives, so the third case is written
        // back as three no-operation bytes.
        std::array<std::uint8_t, 3> lives, livesWritten;
    } cases[] = {
        {"take a life", {0xCE, 0x16, 0x0D}, {0xCE, 0x16, 0x0D}},
        {"no operations", {0xEA, 0xEA, 0xEA}, {0xEA, 0xEA, 0xEA}},
        {"anything else", {0x12, 0xCE, 0x0D}, {0xEA, 0xEA, 0xEA}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> original = RandomProgram(7);
        std::ranges::copy(c.lives, original.begin() + LivesPatchOffset);
        // The values at the edges of the conversions are planted, so that the test does not depend
        // on the random bytes containing them: 1 and 255 for shots, 3 and 4 for objects.
        original[ShotCountOffset + 3] = 1;
        original[ShotCountOffset + 4] = 255;
        original[ObjectTypeOffset + 5] = 3;
        original[ObjectTypeOffset + 6] = 4;

        std::vector<std::uint8_t> expected = original;
        // A shot byte of 1 comes back as 255 and an object byte of 3 as 2, while 255 and 4 stay as
        // they are.
        for (int level = 0; level < LevelCount; ++level) {
            std::uint8_t& shots = expected[ShotCountOffset + level];
            shots = shots == 1 ? 255 : shots;
            std::uint8_t& object = expected[ObjectTypeOffset + level];
            object = object == 3 ? 2 : object;
        }
        for (std::size_t i = 0; i < NameBytes; ++i) {
            std::uint8_t& code = expected[NameOffset + i];
            // Name codes from 58 up have no character of their own to return to and are written as
            // 0; 57 is the last one kept.
            code = code >= 58 ? 0 : code;
        }
        std::ranges::copy(c.livesWritten, expected.begin() + LivesPatchOffset);

        const std::string path = GameFile("GAME.PRG", original);
        LoadProgramFile(path);
        SaveProgramFile(path);
        EXPECT_EQ(ReadBytes(path), expected) << c.name;
        // A second round must change nothing more: whatever a save writes has to load and save as
        // itself.
        LoadProgramFile(path);
        SaveProgramFile(path);
        EXPECT_EQ(ReadBytes(path), expected) << c.name << ", saved a second time";
    }
}

TEST_F(ProgramFileTest, LoadReplacesTheDocumentAndAnnouncesItInOrder)
{
    std::vector<std::uint8_t> bytes = RandomProgram(3);
    std::ranges::copy(NoOperationInstructions, bytes.begin() + LivesPatchOffset);
    const std::string path = GameFile("GAME.PRG", bytes);
    // The current level and a name are changed first, so anything the load failed to replace would
    // show.
    document.SetCurrentLevel(7);
    document.SetLevelName(7, "EDIT ");
    listener.calls.clear();

    LoadProgramFile(path);

    EXPECT_EQ(Levels(), DecodeProgram(bytes).levels);
    EXPECT_EQ(document.CurrentFileName(), path);
    EXPECT_EQ(document.CurrentLevel(), 1);
    EXPECT_TRUE(document.UnlimitedLives());
    // The replaced level set is announced last, when flag and file name are already new, so a view
    // that redraws on it finds the whole document up to date.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"lives on", "file name " + path, "level set replaced, level 1"}));
}

TEST_F(ProgramFileTest, SaveWritesTheDocumentsLivesFlagAndChangesNothing)
{
    LoadProgramFile(GameFile("GAME.PRG", RandomProgram(4)));
    // One shot and object type 3 are values stored under other bytes, 255 and 4. The conversion
    // must happen in the written bytes and leave the document's own values alone, which the
    // comparison with "before" checks.
    document.SetAttribute(2, LevelAttribute::ShotCount, 1);
    document.SetAttribute(2, LevelAttribute::ObjectType, 3);
    document.SetCurrentLevel(5);

    for (const bool unlimited : {true, false}) {
        document.SetUnlimitedLives(unlimited);
        const LevelSet before = Levels();
        listener.calls.clear();
        SaveProgramFile(folder / "OTHER.PRG");
        const std::vector<std::uint8_t> written = ReadBytes(folder / "OTHER.PRG");
        const LivesPatchBytes patch = LivesPatchFor(unlimited);
        EXPECT_TRUE(std::equal(patch.begin(), patch.end(), written.begin() + LivesPatchOffset)) << unlimited;
        EXPECT_EQ(written[ShotCountOffset + 1], 255);
        EXPECT_EQ(written[ObjectTypeOffset + 1], 4);
        EXPECT_EQ(Levels(), before);
        EXPECT_EQ(document.UnlimitedLives(), unlimited);
        EXPECT_TRUE(listener.calls.empty());
    }
    // Saving to OTHER.PRG does not make it the current file; changing the name is left to the
    // caller.
    EXPECT_EQ(document.CurrentFileName(), folder / "GAME.PRG");
    EXPECT_EQ(document.CurrentLevel(), 5);
}

// zq-levels changing the game holds its lock: the editor's save waits for it instead of writing between
// that command's read and its write.
TEST_F(ProgramFileTest, SaveWaitsWhileAnotherProgramHoldsTheFilesLock)
{
    const std::vector<std::uint8_t> old = RandomProgram(5);
    const std::string path = GameFile("GAME.PRG", old);
    // The document gets another game's levels, so a save that did not wait would visibly change
    // GAME.PRG.
    LoadProgramFile(GameFile("OTHER.PRG", RandomProgram(6)));
    // The optional lets the lock be released at a chosen moment by reset, before the end of the
    // scope.
    std::optional<FileLock> held(std::in_place, path);
    std::thread save([&] { SaveProgramFile(path); });
    ::usleep(300'000);
    // This must not be an ASSERT: returning here would destroy a thread not yet joined, which ends
    // the whole program.
    EXPECT_EQ(ReadBytes(path), old) << "saved under another program's lock";
    // The lock goes before the join. The other way round, the join would wait for a save that is
    // itself waiting for the lock.
    held.reset();
    save.join();
    // The same document saved without any lock in the way gives the bytes the delayed save should
    // have written.
    SaveProgramFile(folder / "UNLOCKED.PRG");
    EXPECT_EQ(ReadBytes(path), ReadBytes(folder / "UNLOCKED.PRG"));
}

// The levels saved into another game with nothing loaded are read from that game, changed and written
// back: under its lock too, so that a change zq-levels makes meanwhile is not written over.
TEST_F(ProgramFileTest, SavingLevelsIntoAGameWaitsWhileAnotherProgramHoldsItsLock)
{
    const std::vector<std::uint8_t> old = RandomProgram(5);
    const std::string path = GameFile("GAME.PRG", old);
    std::optional<FileLock> held(std::in_place, path);
    // The document is the fixture's, with nothing loaded, so its empty levels go into the random
    // game.
    std::thread save([&] { SaveLevelsIntoGameFile(document, path); });
    ::usleep(300'000);
    EXPECT_EQ(ReadBytes(path), old) << "saved under another program's lock";
    held.reset();
    save.join();
    // Here it is enough that the file changed once the lock was free; which bytes a level save
    // touches is not compared.
    EXPECT_NE(ReadBytes(path), old);
}

TEST(SaveTargetNameTest, AddsTheExtensionOnlyToANameWithoutADot)
{
    // A dot anywhere, even in a folder's name, leaves the text wholly as given, outer blanks
    // included. Without one, the blanks at both ends are dropped and .PRG is added, so a blank
    // name becomes just ".PRG".
    const struct {
        const char* name;
        const char* target;
    } cases[] = {
        {"LEVELS", "LEVELS.PRG"},        {"  LEVELS  ", "LEVELS.PRG"},     {" MY LEVELS ", "MY LEVELS.PRG"},
        {"LEVELS.", "LEVELS."},          {" LEVELS.X ", " LEVELS.X "},     {"my.dir/LEVELS", "my.dir/LEVELS"},
        {"dir/LEVELS", "dir/LEVELS.PRG"}, {"   ", ".PRG"},                  {"", ".PRG"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveTargetName(c.name), c.target) << '"' << c.name << '"';
}

TEST_F(ProgramFileTest, SaveAddsTheExtensionButLoadUsesTheNameAsGiven)
{
    SaveProgramFile(" " + (folder / "LEVELS") + " ");
    // Listing the whole folder also shows that the save leaves no lock or temporary file beside
    // the game.
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"LEVELS.PRG"});
    // A load adds no extension, so the name that was good for saving is not found.
    EXPECT_EQ(FailureCodeOf([&] { LoadProgramFile(folder / "LEVELS"); }), ioFileNotFound);
    LoadProgramFile(folder / "LEVELS.PRG");
}

TEST_F(ProgramFileTest, SaveWithNothingLoadedWritesTheEmptyLevels)
{
    SaveProgramFile(folder / "EMPTY");
    // With no game loaded the rest of the image is zeros, also the two bytes at its start; just
    // the names and the lives patch are filled in.
    std::vector<std::uint8_t> expected(ProgramImageSize);
    std::fill_n(expected.begin() + NameOffset, NameBytes, 0xC0);
    std::ranges::copy(TakeALifeInstruction, expected.begin() + LivesPatchOffset);
    EXPECT_EQ(ReadBytes(folder / "EMPTY.PRG"), expected);
}

TEST_F(ProgramFileTest, TheLivesFlagGoesFromTheFileIntoTheDocumentAndBack)
{
    for (const auto& patch : {NoOperationInstructions, TakeALifeInstruction}) {
        // An image of zeros holds none of the values a save converts, so the file must come back
        // identical, lives bytes included.
        std::vector<std::uint8_t> bytes(ProgramImageSize);
        std::ranges::copy(patch, bytes.begin() + LivesPatchOffset);
        LoadProgramFile(GameFile("GAME.PRG", bytes));
        EXPECT_EQ(document.UnlimitedLives(), patch == NoOperationInstructions);
        SaveProgramFile(folder / "OUT.PRG");
        EXPECT_EQ(ReadBytes(folder / "OUT.PRG"), bytes);
    }
}

TEST_F(ProgramFileTest, BytesBeyondTheLevelAreaAreKeptFromTheLastLoad)
{
    const std::vector<std::uint8_t> longGame = RandomProgram(5, 20000);
    LoadProgramFile(GameFile("LONG.PRG", longGame));
    // The tail is whatever follows the first ProgramImageSize bytes; it is kept in the level set
    // so that a save can append it again.
    EXPECT_EQ(Levels().ProgramTail, std::vector<std::uint8_t>(longGame.begin() + ProgramImageSize, longGame.end()));

    // This cell has index 8190, in the last grid byte at shift 4. An edit there checks that the
    // level area is written anew while the tail is carried over.
    document.SetCell(32, 15, 14, bcAlfal);
    SaveProgramFile(folder / "LONG.PRG");
    const std::vector<std::uint8_t> saved = ReadBytes(folder / "LONG.PRG");
    ASSERT_EQ(saved.size(), 20000u);
    EXPECT_TRUE(std::equal(saved.begin() + ProgramImageSize, saved.end(), longGame.begin() + ProgramImageSize));
    EXPECT_EQ(saved[GridOffset + GridBytes - 1] >> 4 & 3, 2) << "the edit is saved";

    // A load replaces the tail as a whole, also by none.
    LoadProgramFile(GameFile("EXACT.PRG", RandomProgram(6)));
    EXPECT_TRUE(Levels().ProgramTail.empty());
    SaveProgramFile(folder / "EXACT.PRG");
    EXPECT_EQ(ReadBytes(folder / "EXACT.PRG").size(), ProgramImageSize);
}

TEST_F(ProgramFileTest, SecondLoadReplacesEveryName)
{
    LoadProgramFile(GameFile("FIRST.PRG", RandomProgram(8)));
    // Every name is edited, so one left over from before the second load could not pass for a
    // loaded one.
    for (int level = 1; level <= LevelCount; ++level)
        document.SetLevelName(level, "EDIT ");
    const std::vector<std::uint8_t> second = RandomProgram(9);
    LoadProgramFile(GameFile("SECOND.PRG", second));
    EXPECT_EQ(Levels().LevelNames, DecodeProgram(second).levels.LevelNames);
}

TEST_F(ProgramFileTest, SampleGameFileIsWholeAndSurvivesASave)
{
    const std::vector<std::uint8_t> sample = ReadBytes(ZQ_DATA_DIR "/ZELMO.PRG");
    ASSERT_EQ(sample.size(), ProgramImageSize);
    // A C64 program file starts with its load address, low byte first: 01 08 is $0801, where BASIC
    // programs begin.
    EXPECT_EQ(sample[0], 0x01);
    EXPECT_EQ(sample[1], 0x08);

    LoadProgramFile(GameFile("ZELMO.PRG", sample));
    EXPECT_FALSE(document.UnlimitedLives());
    std::set<std::string> names(Levels().LevelNames.begin(), Levels().LevelNames.end());
    // A set drops duplicates, so a size of LevelCount means that no two levels share a name.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(LevelCount));
    std::set<int> bonusTypes(Levels().BonusTypes.begin(), Levels().BonusTypes.end());
    std::set<int> objectTypes(Levels().ObjectTypes.begin(), Levels().ObjectTypes.end());
    std::set<int> shotCounts(Levels().ShotCounts.begin(), Levels().ShotCounts.end());
    EXPECT_EQ(bonusTypes, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(objectTypes, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(shotCounts, (std::set<int>{1, 2, 3, 4}));
    for (int level = 1; level <= LevelCount; ++level) {
        for (int row = 0; row < GridRows; ++row) {
            // The sample has grey bricks in both outer columns of every row, so a shift or swapped
            // order in the grid decoding would show here.
            EXPECT_EQ(Levels().LevelGrids[CellIndex(level, row, 0)], bcGrey) << "level " << level << " row " << row;
            EXPECT_EQ(Levels().LevelGrids[CellIndex(level, row, 15)], bcGrey) << "level " << level << " row " << row;
        }
    }

    SaveProgramFile(folder / "ZELMO.PRG");
    // An identical file means the sample has none of the bytes a save converts. Its object type 3,
    // for one, must be stored as 4, since a stored 3 would have come back as 2.
    EXPECT_EQ(ReadBytes(folder / "ZELMO.PRG"), sample);
}

} // namespace
} // namespace zq::test
