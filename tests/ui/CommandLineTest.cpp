// The editor's command line: a game file to open instead of ZELMO.PRG, the entry of an image, --help and
// --version.
#include <QFile>
#include <QTest>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "level/NameCodes.h"
#include "level/ProgramFile.h"
#include "ui/CommandLine.h"
#include "ui/StartUp.h"

namespace zq::test {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, ReadsTheFilesOrAnOptionAndRefusesTheRest)
{
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string programFile;
    } cases[] = {
        {{}, Action::Start, ""},
        {{"GAME.PRG"}, Action::Start, "GAME.PRG"},
        {{"/home/user/my game.prg"}, Action::Start, "/home/user/my game.prg"},
        {{"-"}, Action::Start, "-"},
        {{"--", "--help"}, Action::Start, "--help"},
        {{"--help"}, Action::PrintHelp, ""},
        {{"-h"}, Action::PrintHelp, ""},
        {{"GAME.PRG", "--help"}, Action::PrintHelp, ""},
        {{"--bogus", "--help"}, Action::PrintHelp, ""},
        {{"--version"}, Action::PrintVersion, ""},
        {{"--version", "--help"}, Action::PrintHelp, ""},
        {{"--bogus"}, Action::Refuse, ""},
        {{"-x", "GAME.PRG"}, Action::Refuse, ""},
        {{"ONE.PRG", "TWO.PRG"}, Action::Start, "ONE.PRG"},
        {{"--", "ONE.PRG", "TWO.PRG"}, Action::Start, "ONE.PRG"},
        {{"ONE.PRG", "--bogus", "TWO.PRG"}, Action::Refuse, ""},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += "[" + argument + "]";
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.programFile, c.programFile) << shown;
        EXPECT_EQ(line.error.empty(), c.action != Action::Refuse) << shown;
    }
}

TEST(CommandLineTest, EntryNamesTheGamesEntryOfTheFileGiven)
{
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string entry;
    } cases[] = {
        {{"--entry", "ZELMO", "GAME.D64"}, Action::Start, "ZELMO"},
        {{"GAME.D64", "--entry=OTHER GAME"}, Action::Start, "OTHER GAME"},
        {{"--entry", "--", "GAME.D64"}, Action::Refuse, ""},
        {{"GAME.D64", "--entry"}, Action::Refuse, ""},
        {{"--entry=", "GAME.D64"}, Action::Refuse, ""},
        {{"--entry", "ZELMO"}, Action::Refuse, "ZELMO"},
        {{"GAME.D64", "--", "--entry", "X"}, Action::Start, ""},
        {{"--entry", "A", "ONE.D64", "--entry", "B"}, Action::Refuse, ""},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += "[" + argument + "]";
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.entry, c.entry) << shown;
    }
}

// Each file after the first opens in a window of its own; an --entry names the entry of the file after
// it, and one after the last file that file's.
TEST(CommandLineTest, EachLaterFileKeepsItsOwnEntry)
{
    using Files = std::vector<GameFileArgument>;
    const struct {
        std::vector<std::string> arguments;
        std::string entry;
        Files laterFiles;
    } cases[] = {
        {{"ONE.PRG"}, "", {}},
        {{"ONE.PRG", "TWO.PRG", "THREE.PRG"}, "", Files{{"TWO.PRG", ""}, {"THREE.PRG", ""}}},
        {{"ONE.D64", "--entry", "X", "TWO.D64"}, "", Files{{"TWO.D64", "X"}}},
        {{"--entry", "X", "ONE.D64", "TWO.D64", "--entry=Y"}, "X", Files{{"TWO.D64", "Y"}}},
        {{"--entry=X", "ONE.D64", "--entry", "Y", "TWO.D64"}, "X", Files{{"TWO.D64", "Y"}}},
        {{"ONE.PRG", "--", "--entry", "TWO.PRG"}, "", Files{{"--entry", ""}, {"TWO.PRG", ""}}},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += "[" + argument + "]";
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, Action::Start) << shown;
        EXPECT_EQ(line.entry, c.entry) << shown;
        EXPECT_EQ(line.laterFiles, c.laterFiles) << shown;
    }
}

class StartWithFileTest : public EditorTest {};

TEST_F(StartWithFileTest, TheNamedFileIsOpenedInsteadOfTheDefaultOne)
{
    const QString other = QStringLiteral("other.prg");
    ASSERT_TRUE(QFile::copy(PathOf(QStringLiteral("ZELMO.PRG")), PathOf(other)));
    // A difference from the default file that the window shows: level 1's name.
    {
        QFile file(PathOf(other));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(NameOffset);
        file.write(QByteArray(1, static_cast<char>(NameCodeOfCharacter('Q'))));
    }
    window = StartEditor(QFile::encodeName(PathOf(other)).toStdString());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : " + PathOf(other));
    EXPECT_EQ(CurrentFileName(), QFile::encodeName(PathOf(other)).toStdString());
    EXPECT_EQ(Levels().LevelNames[0].front(), 'Q');
    EXPECT_TRUE(messages.empty());
}

TEST_F(StartWithFileTest, AMissingFileIsReportedAsTheDefaultOneWouldBe)
{
    window = StartEditor("missing.prg");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"File not found."});
    EXPECT_EQ(windowVisibleAtMessage, std::vector<bool>{false});
    EXPECT_EQ(ShownCaption(), "Zelmo Quab Leveleditor : No program loaded");
    EXPECT_EQ(CurrentFileName(), "");
}

} // namespace
} // namespace zq::test
