// The editor's command line: a game file to open instead of ZELMO.PRG, the entry of an image, --help and
// --version.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "level/NameCodes.h"
#include "level/ProgramFile.h"
#include "ui/CommandLine.h"
#include "ui/CompareCommands.h"
#include "ui/StartUp.h"
#include "ui/StatusLine.h"

namespace zq::test {
namespace {

using Action = CommandLine::Action;

// A command line as a failure message shows it: "[--entry][ZELMO][GAME.D64]".
std::string Shown(const std::vector<std::string>& arguments)
{
    // Brackets keep the argument boundaries visible: the one argument "my game.prg" shows as [my
    // game.prg], while two arguments would show as [my][game.prg]. An empty list gives an empty
    // string.
    std::string shown;
    for (const std::string& argument : arguments)
        shown += "[" + argument + "]";
    return shown;
}

TEST(CommandLineTest, ReadsTheFilesOrAnOptionAndRefusesTheRest)
{
    // The rows fix which rule wins when several apply. Help beats both an unknown option before it
    // and --version. After "--" everything is a file name, so "--help" there is opened as a file,
    // and a lone "-" is a file name too. An unknown option refuses the whole line even between two
    // good files. With two files, programFile is the first.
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
        const std::string shown = Shown(c.arguments);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.programFile, c.programFile) << shown;
        // Checks both directions: a refused line must carry an error text, and a line that is not
        // refused must carry none.
        EXPECT_EQ(line.error.empty(), c.action != Action::Refuse) << shown;
    }
}

TEST(CommandLineTest, EntryNamesTheGamesEntryOfTheFileGiven)
{
    // An --entry needs a value and a file to apply to. "--" does not count as the value, nor does
    // the empty text after "--entry=". In the row with only --entry ZELMO, the value is read but
    // no file follows, so the line is refused. In the last row A already belongs to ONE.D64, so
    // the trailing B would be a second entry for the same file.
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
        const std::string shown = Shown(c.arguments);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        // Compared for refused rows as well, so the table also fixes what is left in entry after a
        // refusal: "ZELMO" when the file is absent, empty in the others.
        EXPECT_EQ(line.entry, c.entry) << shown;
    }
}

TEST(CommandLineTest, CompareNamesTheFileToCompareWith)
{
    // The value of --compare is not counted as the file to open: with B.PRG alone the editor still
    // starts, and programFile stays empty. "--compares" must be refused, not read as --compare
    // with something after it.
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string compareFile;
        std::string programFile;
    } cases[] = {
        {{"--compare", "B.PRG", "A.PRG"}, Action::Start, "B.PRG", "A.PRG"},
        {{"A.PRG", "--compare=B.PRG"}, Action::Start, "B.PRG", "A.PRG"},
        {{"--compare", "B.PRG"}, Action::Start, "B.PRG", ""},
        {{"--compare", "B.D64", "--entry", "ZELMO", "A.D64"}, Action::Start, "B.D64", "A.D64"},
        {{"--compare", "--", "A.PRG"}, Action::Refuse, "", ""},
        {{"A.PRG", "--compare"}, Action::Refuse, "", ""},
        {{"--compare=", "A.PRG"}, Action::Refuse, "", ""},
        {{"--", "--compare", "A.PRG"}, Action::Start, "", "--compare"},
        {{"--compares", "A.PRG"}, Action::Refuse, "", ""},
    };
    for (const auto& c : cases) {
        const std::string shown = Shown(c.arguments);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        // After a refusal the two names are not checked, so the empty strings in those rows are
        // only fillers.
        if (c.action == Action::Start) {
            EXPECT_EQ(line.compareFile, c.compareFile) << shown;
            EXPECT_EQ(line.programFile, c.programFile) << shown;
        }
    }
}

// Each file after the first opens in a window of its own; an --entry names the entry of the file after
// it, and one after the last file that file's.
TEST(CommandLineTest, EachLaterFileKeepsItsOwnEntry)
{
    using Files = std::vector<GameFileArgument>;
    // The first file's entry is expected in entry, those of the others in laterFiles. With
    // --entry=X ONE.D64 --entry Y TWO.D64, Y stands between the files and goes to the one after
    // it, TWO.D64. A trailing --entry=Y has no file after it and so goes back to the last one.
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

class StartWithFileTest : public EditorTest {
protected:
    // A copy of the sample with a difference that the window shows: level 1's name begins with Q.
    void CopyTheSampleAs(const QString& name)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QFile::copy(PathOf(QStringLiteral("ZELMO.PRG")), PathOf(name)));
        QFile file(PathOf(name));
        // ReadWrite keeps the copied bytes; WriteOnly alone would empty the file first.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(NameOffset));
        // The game stores names in its own codes, so the character is converted before its single
        // byte is written. The file closes when the helper returns, which puts the byte on disk
        // before an editor loads it.
        ASSERT_EQ(file.write(QByteArray(1, static_cast<char>(NameCodeOfCharacter('Q')))), 1);
    }
};

TEST_F(StartWithFileTest, TheNamedFileIsOpenedInsteadOfTheDefaultOne)
{
    const QString other = QStringLiteral("other.prg");
    ASSERT_NO_FATAL_FAILURE(CopyTheSampleAs(other));
    window = StartEditor(QFile::encodeName(PathOf(other)).toStdString());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : " + PathOf(other));
    EXPECT_EQ(CurrentFileName(), QFile::encodeName(PathOf(other)).toStdString());
    // Index 0 is level 1. This is the check on the content itself, since the copy differs from the
    // default file in this one byte.
    EXPECT_EQ(Levels().LevelNames[0].front(), 'Q');
    EXPECT_TRUE(messages.empty());
}

// --compare OTHER: the window starts compared with OTHER, which is read only; a file that does not
// load is reported once the window shows, and nothing is compared.
TEST_F(StartWithFileTest, CompareStartsWithTheFileComparedWithTheOther)
{
    const QString other = QStringLiteral("other.prg");
    ASSERT_NO_FATAL_FAILURE(CopyTheSampleAs(other));
    // Read before the editor starts, to prove later that comparing, taking and saving left this
    // file unchanged.
    const QByteArray otherBytes = ReadFile(other);
    window = StartEditor(DefaultProgramFile, {}, QFile::encodeName(PathOf(other)).toStdString());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(FindPart<CompareCommands>(window, "compareCommands")->IsComparing());
    EXPECT_EQ(FindPart<StatusLine>(window, "statusLine")->comparisonLabel->text(),
              "Level 1: bricks the same as in other.prg; name differs, attributes the same");
    // The 1 is part of the action's name, not a level number: the current level is taken, which
    // here is level 1. The files differ only in that level's name, so after the save ZELMO.PRG
    // must equal the other file byte for byte.
    window->findChild<QAction*>(QStringLiteral("TakeLevel1"))->trigger();
    window->Save1->trigger();
    EXPECT_EQ(ReadFile(QStringLiteral("ZELMO.PRG")), otherBytes);
    EXPECT_EQ(ReadFile(other), otherBytes);
    window.reset();

    window = StartEditor(DefaultProgramFile, {}, "missing.prg");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"File not found."});
    // The window is already visible when this message comes, unlike with a missing program file,
    // which is reported before the window shows.
    EXPECT_EQ(windowVisibleAtMessage, std::vector<bool>{true});
    EXPECT_FALSE(FindPart<CompareCommands>(window, "compareCommands")->IsComparing());
}

TEST_F(StartWithFileTest, AMissingFileIsReportedAsTheDefaultOneWouldBe)
{
    window = StartEditor("missing.prg");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"File not found."});
    EXPECT_EQ(windowVisibleAtMessage, std::vector<bool>{false});
    EXPECT_EQ(ShownCaption(), "Zelmo Quab Leveleditor : No program loaded");
    // The name that failed to load is not kept as the current file.
    EXPECT_EQ(CurrentFileName(), "");
}

} // namespace
} // namespace zq::test
