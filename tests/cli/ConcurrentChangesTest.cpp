// Two programs changing one game file at once: each command that reads, changes and writes it back holds
// the file's lock throughout, so that no update is lost, also when the save replaces the file by a new
// one or rewrites it in place under its other names.
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "level/LevelOperations.h"
#include "level/ProgramFile.h"
#include "platform/FileLock.h"
#include "tests/cli/ZqLevelsRunner.h"

namespace zq::test {
namespace {

// The levels alone, without the game's own bytes, which a change of the levels changes as well.
LevelSet LevelsOnly(LevelSet levels)
{
    levels.ProgramImage.clear();
    levels.ProgramTail.clear();
    return levels;
}

class ZqLevelsConcurrentChangesTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder.path().toStdString() + "/" + name; }
    LevelSet Levels(const std::string& name) const
    {
        return LevelsOnly(DecodeProgram(ReadBytes(QString::fromStdString(Path(name)))).levels);
    }
    QTemporaryDir folder;
};

TEST_F(ZqLevelsConcurrentChangesTest, TwoCopiesIntoOneGameAtOnceKeepBothChanges)
{
    // The source's levels 1 and 2 go to places 5 and 6 of a target whose levels are those moved by one.
    const auto sample = SampleGame();
    LevelSet shifted = DecodeProgram(sample).levels;
    MoveLevel(shifted, 1, LevelCount);
    const auto target = EncodeProgram(shifted, false);
    WriteBytes(QString::fromStdString(Path("source.prg")), sample);
    LevelSet expected = shifted;
    CopyLevel(DecodeProgram(sample).levels, 1, expected, 5);
    CopyLevel(DecodeProgram(sample).levels, 2, expected, 6);
    expected = LevelsOnly(expected);

    const struct {
        const char* name;
        bool otherName;   // a hard link: the save rewrites the file in place
        int rounds;
    } cases[] = {{"replaced by rename", false, 50}, {"rewritten in place", true, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int lost = 0;
        for (int round = 0; round < c.rounds; ++round) {
            ::unlink(Path("target.prg").c_str());
            ::unlink(Path("other-name.prg").c_str());
            WriteBytes(QString::fromStdString(Path("target.prg")), target);
            if (c.otherName)
                ::link(Path("target.prg").c_str(), Path("other-name.prg").c_str());
            const pid_t first = StartZqLevels({"copy", "source.prg", "1", "target.prg", "5"}, folder.path().toStdString());
            const pid_t second = StartZqLevels({"copy", "source.prg", "2", "target.prg", "6"}, folder.path().toStdString());
            ASSERT_EQ(WaitForZqLevels(first), 0);
            ASSERT_EQ(WaitForZqLevels(second), 0);
            lost += Levels("target.prg") != expected;
        }
        EXPECT_EQ(lost, 0) << "rounds that lost an update, of " << c.rounds;
    }
}

TEST_F(ZqLevelsConcurrentChangesTest, ACommandWaitsForTheLockAndGivesUpWithAMessage)
{
    const auto sample = SampleGame();
    WriteBytes(QString::fromStdString(Path("game.prg")), sample);

    // Held by another for good: the command fails after its wait and writes nothing.
    std::optional<FileLock> held(std::in_place, Path("game.prg"));
    const RunResult refused = RunZqLevelsWithBytes({"lives", "game.prg", "on"}, folder.path().toStdString());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "zq-levels: game.prg: File in use by another program\n");
    EXPECT_TRUE(ReadBytes(QString::fromStdString(Path("game.prg"))) == sample);

    // Let go meanwhile: the command waits, then does its work.
    const pid_t waiting = StartZqLevels({"move", "game.prg", "1", "2"}, folder.path().toStdString());
    ::usleep(500'000);
    EXPECT_TRUE(ReadBytes(QString::fromStdString(Path("game.prg"))) == sample) << "changed under the lock";
    held.reset();
    EXPECT_EQ(WaitForZqLevels(waiting), 0);
    LevelSet moved = DecodeProgram(sample).levels;
    MoveLevel(moved, 1, 2);
    EXPECT_EQ(Levels("game.prg"), LevelsOnly(moved));
}

TEST_F(ZqLevelsConcurrentChangesTest, StandardOutputIsNoFileToLock)
{
    // A file named "-" that another program holds has nothing to do with "-o -".
    const auto sample = SampleGame();
    WriteBytes(QString::fromStdString(Path("game.prg")), sample);
    WriteBytes(QString::fromStdString(Path("-")), sample);
    ASSERT_EQ(RunZqLevelsWithBytes({"export", "game.prg", "-o", "levels.txt"}, folder.path().toStdString()).exitCode, 0);
    const FileLock held(Path("-"));
    RawRunOptions options;
    options.outputFile = Path("out.prg");
    options.outputFlags = O_WRONLY | O_TRUNC;
    const RunResult result =
        RunZqLevelsWithBytes({"import", "game.prg", "levels.txt", "-o", "-"}, folder.path().toStdString(), options);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(Levels("out.prg"), Levels("game.prg"));
    EXPECT_TRUE(ReadBytes(QString::fromStdString(Path("-"))) == sample);
}

} // namespace
} // namespace zq::test
