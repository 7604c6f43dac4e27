// testcopy through the real zq-levels: the copy that the editor's test play starts, for scripts.
#include <algorithm>
#include <sys/stat.h>

#include <QFileInfo>
#include <gtest/gtest.h>

#include "level/ProgramFile.h"
#include "level/TestPlayCopy.h"
#include "tests/cli/ZqLevelsRunner.h"

namespace zq::test {
namespace {

// The folder is made anew for each test and removed with the fixture. Run starts zq-levels inside
// it, so the bare names in the argument lists and Path(name) mean the same files.
class ZqLevelsTestCopyTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return folder.path() + "/" + name; }
    RunResult Run(const QStringList& arguments) { return RunZqLevels(arguments, folder.path()); }
    QTemporaryDir folder;
};

// A game whose bytes a save does not all write back the same: one-shot levels stored as 255 and 1, an
// object type 3, and bytes past the level area.
std::vector<std::uint8_t> GameWithLives(std::array<std::uint8_t, 3> lives)
{
    std::vector<std::uint8_t> bytes = SampleGame();
    bytes[ShotCountOffset + 3] = 1;
    bytes[ShotCountOffset + 30] = 255;
    bytes[ObjectTypeOffset + 8] = 3;
    // LivesPatchOffset is where the three lives bytes lie in the game file; the tests read them
    // back from the same place in the copy.
    std::ranges::copy(lives, bytes.begin() + LivesPatchOffset);
    // 300 bytes more than the sample holds. The cast keeps the low eight bits: i = 23 gives 253, i
    // = 24 gives 264 and is stored as 8.
    for (int i = 0; i < 300; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 11));
    return bytes;
}

TEST_F(ZqLevelsTestCopyTest, WritesTheCopyOfTheEditorsTestPlayAndLeavesTheGameAlone)
{
    const std::array<std::uint8_t, 3> takeALife{0xCE, 0x16, 0x0D}, unlimited{0xEA, 0xEA, 0xEA};
    const struct {
        std::array<std::uint8_t, 3> gameLives;
        const char* level;
        // An empty list adds nothing to the command line, and the copy is then expected to keep
        // the lives bytes of the game, as in the first and fourth rows.
        QStringList lives;   // the option as given, if any
        std::array<std::uint8_t, 3> copyLives;
    } cases[] = {
        {takeALife, "1", {}, takeALife},
        {takeALife, "7", {"--lives", "on"}, unlimited},
        {takeALife, "32", {"--lives", "off"}, takeALife},
        {unlimited, "7", {}, unlimited},
        {unlimited, "32", {"--lives", "off"}, takeALife},
        {unlimited, "1", {"--lives", "on"}, unlimited},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("level ") + c.level + " " + c.lives.join(' ').toStdString() +
                     (c.gameLives == unlimited ? ", the game's lives unlimited" : ""));
        // Each case writes the game afresh, so no case depends on what the one before it did.
        const std::vector<std::uint8_t> game = GameWithLives(c.gameLives);
        WriteBytes(Path("game.prg"), game);
        ::chmod(QFile::encodeName(Path("game.prg")).constData(), 0640);
        // Taken after the chmod, so the comparison at the end covers the mode 0640 as well.
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(Path("game.prg")).constData(), &before), 0);

        // From the second case on copy.prg is still there from the case before, so this also
        // covers writing over an existing copy.
        const RunResult result = Run(QStringList{"testcopy", "game.prg", c.level, "-o", "copy.prg"} + c.lives);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "");

        const DecodedProgram loaded = DecodeProgram(game);
        const std::vector<std::uint8_t> copy = ReadBytes(Path("copy.prg"));
        // The expected copy is built from the decoded game by EncodeTestPlayCopy and compared byte
        // for byte, so the command must give exactly what that function gives.
        EXPECT_TRUE(copy == EncodeTestPlayCopy(loaded.levels, c.copyLives == unlimited, std::stoi(c.level)));
        // Compared with bytes written out in the table too, because the comparison above takes its
        // expectation from the program's own encoder.
        EXPECT_TRUE(std::equal(c.copyLives.begin(), c.copyLives.end(), copy.begin() + LivesPatchOffset));
        // The level under test becomes the first of the copy: for level 7, name 6 of the game
        // (counted from 0) must be name 0 of the copy.
        EXPECT_EQ(DecodeProgram(copy).levels.LevelNames[0], loaded.levels.LevelNames[std::stoi(c.level) - 1]);

        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(Path("game.prg")).constData(), &after), 0);
        EXPECT_TRUE(ReadBytes(Path("game.prg")) == game);
        // Equal bytes alone would not show that the file was left alone: one replaced by a new
        // file has another inode, and one rewritten in place has a later modification time.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        // A rewrite within the same second would show in the nanoseconds alone.
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }
}

TEST_F(ZqLevelsTestCopyTest, WrongUsageAndFilesThatCannotBeReadWriteNothing)
{
    WriteBytes(Path("game.prg"), SampleGame());
    // A file that exists and can be opened but is much too short for a game, unlike missing.prg,
    // which is never created.
    WriteBytes(Path("short.prg"), std::vector<std::uint8_t>(100));
    const struct {
        QStringList arguments;
        // 2 is expected for a command line that is wrong in itself, 1 when the command is well
        // formed but a file cannot be read or written.
        int exitCode;
        // A part of the message, looked for anywhere in standard error; the prefix with the
        // program's name is checked apart from it.
        const char* message;
    } cases[] = {
        {{"testcopy", "game.prg", "1"}, 2, "testcopy needs -o OUT"},
        {{"testcopy", "game.prg", "-o", "out.prg"}, 2, "testcopy: missing arguments"},
        {{"testcopy", "game.prg", "0", "-o", "out.prg"}, 2, "LEVEL must be a number from 1 to 32, not '0'"},
        {{"testcopy", "game.prg", "33", "-o", "out.prg"}, 2, "not '33'"},
        {{"testcopy", "game.prg", "1", "2", "-o", "out.prg"}, 2, "testcopy: too many arguments"},
        {{"testcopy", "game.prg", "1", "-o", "out.prg", "--lives", "yes"}, 2, "--lives: say on or off, not 'yes'"},
        {{"testcopy", "game.prg", "1", "-o", "out.prg", "--lives"}, 2, "Missing value after '--lives'"},
        {{"testcopy", "game.prg", "1", "-o", "out.prg", "--tiles", "data"}, 2, "testcopy takes no --tiles"},
        {{"lives", "game.prg", "on", "--lives", "on"}, 2, "lives takes no --lives"},
        {{"show", "game.prg", "--lives", "off"}, 2, "show takes no --lives"},
        {{"testcopy", "missing.prg", "1", "-o", "out.prg"}, 1, "missing.prg: File not found"},
        {{"testcopy", "short.prg", "1", "-o", "out.prg"}, 1, "short.prg: Read beyond end of file"},
        {{"testcopy", "game.prg", "1", "-o", "no-folder/out.prg"}, 1, "no-folder/out.prg: Invalid filename"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.starts_with("zq-levels: ")) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        // No case may create out.prg. The folder is shared by the whole loop, so a file written by
        // one case would fail the later ones too; look at the first failure.
        EXPECT_FALSE(QFileInfo::exists(Path("out.prg")));
    }
    EXPECT_TRUE(ReadBytes(Path("game.prg")) == SampleGame());

    const RunResult help = Run({"--help"});
    EXPECT_NE(help.out.find("testcopy GAME LEVEL -o OUT [--lives on|off]"), std::string::npos) << help.out;
}

} // namespace
} // namespace zq::test
