// The recovery file: its format, the folder it lives in, which files were left by editors that no longer
// run, and the writer that keeps this run's copy.
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "level/ProgramFile.h"
#include "level/RecoveryFile.h"
#include "safekeeping/RecoveryFolder.h"
#include "safekeeping/RecoveryWriter.h"
#include "tests/level/ProgramFileFixture.h"
#include "tests/platform/FileFixtures.h"
#include "tests/support/EnvironmentVariable.h"

namespace zq::test {
namespace {

// Equal seeds must build equal content, since the writer and killed-editor tests compare what was
// read back with a fresh call. The seed also goes into writtenAt, so seed 5 gives 1765000005 and
// contents of different seeds never compare equal by chance.
RecoveryContent SampleContent(unsigned seed = 1)
{
    RecoveryContent content;
    content.writtenAt = 1'765'000'000 + seed;
    content.folder = "/home/someone/games";
    content.fileName = "ZELMO.PRG";
    content.fileStamp = FileStamp{2049, 131, 12300, 1'765'000'000, 999'999'999};
    content.fileBytes = RandomProgram(seed, ProgramImageSize + 12);
    // The levels come from another seed than fileBytes (seed 1 takes its levels from seed 2), so a
    // format that rebuilt them from the file's bytes would not read back equal. The edits to names
    // and grid below must follow this assignment, which replaces all levels.
    content.levels = DecodeProgram(RandomProgram(seed + 1, ProgramImageSize + 7)).levels;
    content.levels.LevelNames[0] = "";            // before any load
    content.levels.LevelNames[1] = "AB";          // any length, any byte
    // The length 5 is passed because the text starts with a zero byte: without it the string would
    // end there and be empty.
    content.levels.LevelNames[2] = std::string("\0\xff\x80 x", 5);
    content.levels.LevelGrids[CellIndex(32, 15, 15)] = bcAlfal;
    content.unlimitedLives = true;
    content.currentLevel = 32;
    return content;
}

TEST(RecoveryFileTest, WhatIsWrittenReadsBackExactly)
{
    RecoveryContent nothingLoaded;
    nothingLoaded.folder = "/";
    const RecoveryContent cases[] = {SampleContent(1), SampleContent(2), nothingLoaded};
    for (const RecoveryContent& content : cases) {
        const auto decoded = DecodeRecovery(EncodeRecovery(content));
        // Stops the test here on a refusal, as the next line dereferences the optional.
        ASSERT_TRUE(decoded.has_value()) << content.fileName;
        EXPECT_TRUE(*decoded == content) << content.fileName;
    }
}

TEST(RecoveryFileTest, AnythingButAWholeIntactFileIsRefused)
{
    const std::vector<std::uint8_t> good = EncodeRecovery(SampleContent());
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"the header only", {good.begin(), good.begin() + 8}},
        {"cut before the check sum", {good.begin(), good.end() - 4}},
        {"cut by one byte", {good.begin(), good.end() - 1}},
        {"a byte appended", good},
        {"a game file", RandomProgram(3)},
    };
    // Index 4 is "a byte appended", which starts as an unchanged copy of the good file. A case
    // inserted before it would shift the index, and the unchanged copy would then decode and fail
    // the test.
    cases[4].second.push_back(0);
    // The first byte, one past the 8 header bytes, one in the middle, and the last one before the
    // 4 bytes of the check sum.
    for (std::size_t at : {std::size_t{0}, std::size_t{9}, good.size() / 2, good.size() - 5}) {
        auto changed = good;
        // Flipping a bit changes the byte whatever it held; storing a fixed value might leave it
        // as it was.
        changed[at] ^= 0x10;
        cases.push_back({"byte " + std::to_string(at) + " changed", changed});
    }
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(DecodeRecovery(bytes).has_value()) << what;
}

TEST(RecoveryFileTest, TheRecoveredNameLeadsToTheFileFromAnyWorkingFolder)
{
    RecoveryContent content;
    content.folder = "/home/someone/games";
    const struct {
        const char* fileName;
        const char* workingFolder;
        const char* expected;
    } cases[] = {
        {"ZELMO.PRG", "/home/someone/games", "ZELMO.PRG"},
        {"ZELMO.PRG", "/tmp", "/home/someone/games/ZELMO.PRG"},
        {"sub/x.prg", "/tmp", "/home/someone/games/sub/x.prg"},
        {"/data/y.prg", "/tmp", "/data/y.prg"},
        {"", "/tmp", ""},
    };
    for (const auto& c : cases) {
        // The folder stays the same in all cases. A relative name is joined to it unless the
        // working folder is that very folder; an absolute or empty name comes back unchanged.
        content.fileName = c.fileName;
        EXPECT_EQ(RecoveredFileName(content, c.workingFolder), c.expected) << c.fileName << " in " << c.workingFolder;
    }
}

TEST(RecoveryFileTest, TheFolderIsInTheUsersDataFolder)
{
    const struct {
        const char* dataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/data", "/home/u", "/x/data/zq-edit/recovery"},
        {nullptr, "/home/u", "/home/u/.local/share/zq-edit/recovery"},
        {"relative", "/home/u", "/home/u/.local/share/zq-edit/recovery"},   // not absolute: not used
        {"", "/home/u", "/home/u/.local/share/zq-edit/recovery"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        EnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome);
        EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(RecoveryFolder(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
    }
}

// Keeps the finder's order, so the comparisons below check the order as well as the names.
std::vector<std::string> LeftFileNames(const std::vector<std::unique_ptr<LeftRecovery>>& left)
{
    std::vector<std::string> names;
    for (const auto& recovery : left)
        names.push_back(recovery->Content().fileName);
    return names;
}

TEST(RecoveryFileTest, OnlyFilesOfEditorsThatNoLongerRunAreFoundAndEachByOneFinderOnly)
{
    TempFolder temp;
    const std::string folder = temp / "data/zq-edit/recovery";   // made on the first write
    RecoveryContent older = SampleContent(1);
    older.fileName = "older.prg";
    RecoveryContent newer = SampleContent(2);
    newer.fileName = "newer.prg";

    // Held by pointer so that the test can end this run with reset() at a chosen moment. Its file
    // is written before the older one's, yet its content has the later writtenAt.
    auto running = std::make_unique<OwnRecoveryFile>(folder);
    running->Write(EncodeRecovery(newer));
    {
        OwnRecoveryFile ended(folder);
        ended.Write(EncodeRecovery(older));
    }   // its run ends: the lock goes, the recovery file stays
    WriteBytes(folder + "/junk.recovery", RandomProgram(5));

    // The result is a temporary: its claim on older.prg ends with this statement, which lets the
    // search after reset() find that file again.
    EXPECT_EQ(LeftFileNames(FindLeftRecoveries(folder)), std::vector<std::string>{"older.prg"});
    // Copied now, because the object is gone after reset() and its file is checked for later.
    const std::string runningPath = running->Path();
    running.reset();
    auto found = FindLeftRecoveries(folder);
    EXPECT_EQ(LeftFileNames(found), (std::vector<std::string>{"newer.prg", "older.prg"}));
    // While claimed, another finder does not see them.
    EXPECT_TRUE(FindLeftRecoveries(folder).empty());

    found[0]->Remove();
    EXPECT_FALSE(std::filesystem::exists(runningPath));
    // Gives up the claim on older.prg without removing its file, so the next search lists it
    // again.
    found.clear();
    EXPECT_EQ(LeftFileNames(FindLeftRecoveries(folder)), std::vector<std::string>{"older.prg"});
    EXPECT_EQ(std::filesystem::exists(folder + "/junk.recovery"), true) << "a file that is no recovery stays";
}

TEST(RecoveryFileTest, AFileOfAKilledEditorIsFoundOnlyOnceItHasEnded)
{
    TempFolder temp;
    const std::string folder = temp / "recovery";
    // The child sends one byte through this pipe once its file is written, so the parent does not
    // search too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Stays alive through pause(). SIGKILL runs no destructor, so whatever marks the file as
        // in use has to end with the process itself.
        OwnRecoveryFile own(folder);
        own.Write(EncodeRecovery(SampleContent()));
        char done = 1;
        (void)!::write(ready[1], &done, 1);
        ::pause();
        ::_exit(0);
    }
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    EXPECT_TRUE(FindLeftRecoveries(folder).empty()) << "its editor still runs";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for, so it has surely ended before this search.
    const auto found = FindLeftRecoveries(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0]->Content() == SampleContent());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(RecoveryFileTest, TheWriterKeepsTheNewestContentAndRemovesItOnRequest)
{
    TempFolder temp;
    std::vector<std::string> failures;
    // The callback refers to failures, which is declared first and therefore outlives the writer.
    RecoveryWriter writer(temp / "recovery", [&](const std::string& message) { failures.push_back(message); });
    EXPECT_EQ(writer.Path(), "");
    // The five contents follow each other without a wait; only the last one has to be in the file
    // afterwards.
    for (unsigned seed = 1; seed <= 5; ++seed)
        writer.Write(EncodeRecovery(SampleContent(seed)));
    writer.Wait();
    const std::string path = writer.Path();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(DecodeRecovery(ReadBytes(path)) == SampleContent(5));

    writer.Remove();
    writer.Wait();
    EXPECT_FALSE(std::filesystem::exists(path));

    writer.Write(EncodeRecovery(SampleContent(6)));
    // Seed 7 must win whether or not the write of seed 6 has begun. The file is then read at the
    // path noted before the removal, so the writer has to use the same path again.
    writer.WriteNow(EncodeRecovery(SampleContent(7)));
    writer.Wait();
    EXPECT_TRUE(DecodeRecovery(ReadBytes(path)) == SampleContent(7)) << "a write not begun yields to WriteNow";
    EXPECT_TRUE(failures.empty());
}

TEST(RecoveryFileTest, AWriteThatFailsIsReportedAndLeavesNoFile)
{
    TempFolder temp;
    WriteBytes(temp / "data", {});   // a file where the folder should be
    std::vector<std::string> failures;
    {
        RecoveryWriter writer(temp / "data/recovery", [&](const std::string& message) { failures.push_back(message); });
        writer.Write(EncodeRecovery(SampleContent()));
        writer.Wait();
        // WriteNow throws its failure to the caller instead of passing it to the callback, which
        // is why a single message is expected below.
        EXPECT_THROW(writer.WriteNow(EncodeRecovery(SampleContent())), InOutError);
    }
    // Compared after the writer is destroyed, so a second report made while it shuts down would
    // show up too.
    EXPECT_EQ(failures, std::vector<std::string>{"Invalid filename"});
}

} // namespace
} // namespace zq::test
