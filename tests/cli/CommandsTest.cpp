// The lives command, the file failures in the editor's words and the usage of zq-levels.
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "level/ProgramFile.h"
#include "tests/cli/ZqLevelsRunner.h"

namespace zq::test {
namespace {

// Drives zq-levels with a fresh temporary folder as its working folder, so that arguments can name
// files plainly while Path gives the test the full name of the same file. A test puts a game or a
// text there, runs a command, then compares the exit code, both output streams and the bytes left
// on disk. Exit code 1 goes with a file that cannot be used and 2 with a command line that cannot
// be understood; after either the game must hold the bytes it had before.
class ZqLevelsCommandsTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    RunResult Run(const QStringList& arguments, RunAs as = RunAs::CurrentUser)
    {
        return RunZqLevels(arguments, folder.path(), {}, as);
    }
    QTemporaryDir folder;
};

TEST_F(ZqLevelsCommandsTest, LivesSetsOnlyThePatchAndKeepsEveryOtherByte)
{
    // A game with bytes after the program image. The loop appends 500 values that wrap at 256 (0
    // to 255, then 0 to 243), so a lost or shifted tail shows in the comparison.
    auto longer = SampleGame();
    longer[ShotCountOffset] = 1;   // the editor's save would write 255 here
    for (int i = 0; i < 500; ++i)
        longer.push_back(static_cast<std::uint8_t>(i));
    const struct {
        const char* name;
        std::vector<std::uint8_t> game;
    } games[] = {{"sample", SampleGame()}, {"longer", longer}};
    // The three bytes at LivesPatchOffset in their two states. Nothing else in the file may differ
    // between on and off.
    const std::uint8_t nops[] = {0xEA, 0xEA, 0xEA};
    const std::uint8_t lifeCount[] = {0xCE, 0x16, 0x0D};

    for (const auto& game : games) {
        SCOPED_TRACE(game.name);
        WriteBytes(Path("game.prg"), game.game);
        // The sample starts with the patch off, so each of the three switches is a real change.
        // The last one leaves it on, which the check for an unchanged file below relies on.
        for (const bool on : {true, false, true}) {
            const RunResult result = Run({"lives", "game.prg", on ? "on" : "off"});
            ASSERT_EQ(result.exitCode, 0) << result.err;
            EXPECT_EQ(result.out + result.err, "");
            // Built from the original game and not from the previous result, so a stray byte
            // changed in one round cannot become the expectation of the next.
            auto expected = game.game;
            std::copy_n(on ? nops : lifeCount, 3, expected.begin() + LivesPatchOffset);
            EXPECT_TRUE(ReadBytes(Path("game.prg")) == expected) << "lives " << on;
            // Reads the state back through a second command, so the written bytes and their
            // meaning to show are tested together.
            EXPECT_TRUE(Run({"show", "game.prg", "1"}).out.starts_with(on ? "unlimited lives: on\n"
                                                                           : "unlimited lives: off\n"));
        }
        // Switched as it already is, the file is left alone (a save would put a new file in its place).
        const auto inodeOf = [&] {
            struct stat info {};
            ::stat(QFile::encodeName(Path("game.prg")).constData(), &info);
            return info.st_ino;
        };
        // Taken after the last switch, when the patch is on. Both commands below then ask for what
        // the file already holds: lives on again, and level 4 moved to place 4.
        const auto inode = inodeOf();
        for (const QStringList& same : {QStringList{"lives", "game.prg", "on"}, QStringList{"move", "game.prg", "4", "4"}}) {
            ASSERT_EQ(Run(same).exitCode, 0);
            EXPECT_EQ(inodeOf(), inode) << same.join(' ').toStdString();
        }
    }
}

TEST_F(ZqLevelsCommandsTest, FileFailuresAreToldInTheEditorsWordsWithTheFileName)
{
    WriteBytes(Path("game.prg"), SampleGame());
    // One byte less than a program image, the longest file that is still too short to be a game.
    WriteBytes(Path("short.prg"), std::vector<std::uint8_t>(ProgramImageSize - 1));
    // Without -o, export writes its text to standard output. The import cases need this valid text
    // so that only the file named in the message can be the cause of the failure.
    WriteText(Path("levels.txt"), Run({"export", "game.prg"}).out);
    // A missing file in an existing folder is "File not found", while a missing folder is "Invalid
    // filename", for reading as well as for writing.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"show", "missing.prg"}, "missing.prg: File not found"},
        {{"export", "no-folder/game.prg"}, "no-folder/game.prg: Invalid filename"},
        {{"show", "short.prg", "2"}, "short.prg: Read beyond end of file"},
        {{"lives", "short.prg", "on"}, "short.prg: Read beyond end of file"},
        {{"import", "missing.prg", "levels.txt"}, "missing.prg: File not found"},
        {{"import", "game.prg", "missing.txt"}, "missing.txt: File not found"},
        {{"import", "game.prg", "levels.txt", "-o", "no-folder/out.prg"}, "no-folder/out.prg: Invalid filename"},
        {{"export", "game.prg", "-o", "no-folder/levels.txt"}, "no-folder/levels.txt: Invalid filename"},
        {{"render", "missing.prg", "1", "-o", "level.png"}, "missing.prg: File not found"},
        {{"lives", "missing.prg", "off"}, "missing.prg: File not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, 1);
        // Compared whole, so a second message or a different prefix fails as well.
        EXPECT_EQ(result.err, std::string("zq-levels: ") + c.message + "\n");
        EXPECT_EQ(result.out, "");
    }
    // Neither the imports that failed on their text or output nor the render without a game may
    // leave a trace.
    EXPECT_TRUE(ReadBytes(Path("game.prg")) == SampleGame());
    EXPECT_FALSE(QFileInfo::exists(Path("level.png")));
}

TEST_F(ZqLevelsCommandsTest, AReadOnlyGameIsReadButNotWritten)
{
    auto game = SampleGame();
    WriteBytes(Path("game.prg"), game);
    WriteText(Path("levels.txt"), Run({"export", "game.prg"}).out);
    // Done after the export, which still had to create levels.txt. The text is made read-only too:
    // import only reads it, so the refusal must name the game.
    MakeReadOnly(folder, Path("game.prg"));
    MakeReadOnly(folder, Path("levels.txt"));

    // Commands that write the game open it as the editor's load does, and are refused before anything.
    for (const QStringList& arguments : {QStringList{"lives", "game.prg", "on"},
                                         QStringList{"import", "game.prg", "levels.txt"}}) {
        // Run without privileges, because file modes do not stop root and the commands would
        // succeed there.
        const RunResult result = Run(arguments, RunAs::Unprivileged);
        EXPECT_EQ(result.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.err, "zq-levels: game.prg: File access denied\n");
    }
    EXPECT_TRUE(ReadBytes(Path("game.prg")) == game);

    // The same mode must not hinder a command that only reads, and the lives are still off after
    // the refused switch.
    const RunResult shown = Run({"show", "game.prg", "1"}, RunAs::Unprivileged);
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_TRUE(shown.out.starts_with("unlimited lives: off\n\nlevel 1\n"));
}

// A new output in a folder that takes no new file is refused before the game is read or anything drawn.
TEST_F(ZqLevelsCommandsTest, AnOutputInAFolderThatTakesNoNewFileIsRefusedFirst)
{
    QDir(folder.path()).mkdir(QStringLiteral("locked"));
    // Mode 0555, set next, leaves the folder readable and searchable, so names in it can be looked
    // up and only the creation of a file is denied.
    MakeReadOnly(folder, Path("locked"));
    ::chmod(QFile::encodeName(Path("locked")).constData(), 0555);
    // The game does not exist, which proves the order: had a command opened it first, the message
    // would be "File not found" for missing.prg. The output name comes last in each list, where
    // the expected message picks it up.
    for (const QStringList& arguments :
         {QStringList{"export", "missing.prg", "-o", "locked/t.txt"}, QStringList{"render", "missing.prg", "1", "-o", "locked/l.png"},
          QStringList{"sheet", "missing.prg", "-o", "locked/s.png"}, QStringList{"import", "missing.prg", "t.txt", "-o", "locked/g.prg"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const RunResult result = Run(arguments, RunAs::Unprivileged);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "zq-levels: " + arguments.back().toStdString() + ": File access denied\n");
    }
}

TEST_F(ZqLevelsCommandsTest, WrongUsageExitsWithTwoAndSaysWhatIsWrong)
{
    WriteBytes(Path("game.prg"), SampleGame());
    // 0 and 33 lie just outside the range of levels. "+5" and " 5" are forms that many number
    // parsers accept, but LEVEL takes neither.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "no command given"},
        {{"frobnicate", "game.prg"}, "unknown command 'frobnicate'"},
        {{"show"}, "show: missing arguments"},
        {{"show", "game.prg", "0"}, "LEVEL must be a number from 1 to 32, not '0'"},
        {{"show", "game.prg", "33"}, "LEVEL must be a number from 1 to 32, not '33'"},
        {{"show", "game.prg", "+5"}, "not '+5'"},
        {{"show", "game.prg", "x"}, "not 'x'"},
        {{"show", "game.prg", " 5"}, "not ' 5'"},
        {{"show", "game.prg", "1", "2"}, "show: too many arguments"},
        {{"show", "game.prg", "-o", "x.txt"}, "show takes no -o"},
        {{"export", "game.prg", "levels.txt"}, "export: too many arguments"},
        {{"export", "game.prg", "--tiles", "data"}, "export takes no --tiles"},
        {{"import", "game.prg"}, "import: missing arguments"},
        {{"render", "game.prg", "1"}, "render needs -o PICTURE.png"},
        {{"render", "game.prg", "1", "-o"}, "Missing value after '-o'"},
        {{"render", "game.prg", "1", "-o", ""}, "-o needs a file name"},
        {{"lives", "game.prg", "maybe"}, "lives: say on or off, not 'maybe'"},
        {{"lives", "game.prg"}, "lives: missing arguments"},
        {{"--bogus", "show", "game.prg"}, "Unknown option 'bogus'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const RunResult result = Run(c.arguments);
        // 2 sets wrong usage apart from the 1 of a file failure, so a script can tell them apart.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.starts_with("zq-levels: ")) << result.err;
        // Searched for and not compared whole, since some entries give only the part that matters,
        // such as "not '+5'", and the hint about --help follows.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Try 'zq-levels --help'"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_TRUE(ReadBytes(Path("game.prg")) == SampleGame());
}

TEST_F(ZqLevelsCommandsTest, HelpAndVersion)
{
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* line : {"show GAME [LEVEL]", "export GAME [-o TEXT]", "import GAME TEXT [-o OUT]",
                             "render GAME LEVEL -o PICTURE.png [--tiles DIR]", "lives GAME on|off"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    // Every option that the help lists without a value answers by itself.
    QStringList listedOptions;
    // Takes the option names out of the help's own lines. A line such as "  -a, --all  Text" is
    // trimmed, cut at the first double space to "-a, --all" and split into "-a" and "--all". A
    // line with '<' names a value and is left out, as that option could not run by itself.
    for (const QString& line : QString::fromStdString(help.out).split('\n'))
        if (line.startsWith("  -") && !line.contains('<'))
            for (const QString& name : line.trimmed().section("  ", 0, 0).split(", "))
                listedOptions << name;
    // Guards the loop below, which would pass without a single run if the layout of the help
    // changed and no name were found.
    EXPECT_TRUE(listedOptions.contains("--help") && listedOptions.contains("--version")) << help.out;
    for (const QString& option : listedOptions) {
        SCOPED_TRACE(option.toStdString());
        const RunResult answer = Run({option});
        EXPECT_EQ(answer.exitCode, 0) << answer.err;
        EXPECT_EQ(answer.err, "");
    }

    const RunResult version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "zq-levels 1.0.0\n");
}

} // namespace
} // namespace zq::test
