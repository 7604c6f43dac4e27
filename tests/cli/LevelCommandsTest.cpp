// copy, move, insert and diff through the real zq-levels, against small games made by hand.
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "level/ProgramFile.h"
#include "tests/cli/ZqLevelsRunner.h"
#include "tests/level/LevelByteOffsets.h"

namespace zq::test {
namespace {

// Levels made by hand: each level has bricks, a name ("S07  " for mark S) and attributes of its own;
// the two outer columns hold `outer`.
LevelSet HandMadeLevels(char mark, BrickCode outer)
{
    LevelSet levels;
    for (int level = 1; level <= LevelCount; ++level) {
        const auto index = static_cast<std::size_t>(level - 1);
        levels.LevelNames[index] = mark + std::to_string(100 + level).substr(1) + "  ";
        levels.BonusTypes[index] = static_cast<std::uint8_t>(level % 4);
        levels.ObjectTypes[index] = static_cast<std::uint8_t>((level + 1) % 4);
        levels.ShotCounts[index] = static_cast<std::uint8_t>(1 + level % 4);
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                levels.LevelGrids[CellIndex(level, row, column)] =
                    column == 0 || column == GridColumns - 1
                        ? outer
                        : static_cast<BrickCode>((level * 5 + row * 3 + column + mark) % 4);
    }
    return levels;
}

// A game file whose bytes the editor's save would not all write the same way: a one-shot level stored
// as 1 (a save writes 255), lives bytes of neither kind, and bytes past the level area.
std::vector<std::uint8_t> HandMadeGame(char mark, BrickCode outer, int oneShotLevel)
{
    std::vector<std::uint8_t> bytes = EncodeProgram(HandMadeLevels(mark, outer), false);
    bytes[ShotCountOffset + static_cast<std::size_t>(oneShotLevel - 1)] = 1;
    bytes[LivesPatchOffset] = 0x12;
    for (int i = 0; i < 100; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 7));
    return bytes;
}

// The file bytes, outside those of levels first to last, are the same.
void ExpectOtherBytesKept(const std::vector<std::uint8_t>& after, const std::vector<std::uint8_t>& before,
                          int first, int last)
{
    ASSERT_EQ(after.size(), before.size());
    const auto levelBytes = LevelByteOffsets(first, last);
    for (std::size_t offset = 0; offset < after.size(); ++offset) {
        if (!levelBytes.contains(offset)) {
            ASSERT_EQ(after[offset], before[offset]) << "offset " << offset;
        }
    }
}

// Place `to` of after holds level `from` of source inside its outer columns, which are place `to`'s
// of places.
void ExpectLevel(const LevelSet& after, int to, const LevelSet& source, int from, const LevelSet& places)
{
    SCOPED_TRACE("place " + std::to_string(to) + " holds level " + std::to_string(from));
    const auto t = static_cast<std::size_t>(to - 1);
    const auto f = static_cast<std::size_t>(from - 1);
    EXPECT_EQ(after.LevelNames[t], source.LevelNames[f]);
    EXPECT_EQ(after.BonusTypes[t], source.BonusTypes[f]);
    EXPECT_EQ(after.ObjectTypes[t], source.ObjectTypes[f]);
    EXPECT_EQ(after.ShotCounts[t], source.ShotCounts[f]);
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            const bool outer = column == 0 || column == GridColumns - 1;
            ASSERT_EQ(after.LevelGrids[CellIndex(to, row, column)],
                      outer ? places.LevelGrids[CellIndex(to, row, column)]
                            : source.LevelGrids[CellIndex(from, row, column)])
                << "row " << row << " column " << column;
        }
}

class ZqLevelsLevelCommandsTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    RunResult Run(const QStringList& arguments, RunAs as = RunAs::CurrentUser)
    {
        return RunZqLevels(arguments, folder.path(), {}, as);
    }
    LevelSet Levels(const QString& name) const { return DecodeProgram(ReadBytes(Path(name))).levels; }
    QTemporaryDir folder;
};

TEST_F(ZqLevelsLevelCommandsTest, CopyPutsALevelOverAnotherBetweenGamesAndWithinOne)
{
    const auto source = HandMadeGame('S', bcGrey, 3);
    const auto target = HandMadeGame('T', bcEmpty, 7);
    const LevelSet sourceLevels = DecodeProgram(source).levels;
    const LevelSet targetLevels = DecodeProgram(target).levels;
    WriteBytes(Path("source.prg"), source);
    WriteBytes(Path("target.prg"), target);

    // Between games: level 3 of the source, one-shot in the file, becomes level 7 of the target.
    RunResult result = Run({"copy", "source.prg", "3", "target.prg", "7"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    EXPECT_TRUE(ReadBytes(Path("source.prg")) == source);
    const auto copied = ReadBytes(Path("target.prg"));
    ExpectOtherBytesKept(copied, target, 7, 7);
    EXPECT_EQ(copied[ShotCountOffset + 6], 255);   // one shot, written as the save writes it
    const LevelSet after = DecodeProgram(copied).levels;
    for (int level = 1; level <= LevelCount; ++level)
        ExpectLevel(after, level, level == 7 ? sourceLevels : targetLevels, level == 7 ? 3 : level,
                    targetLevels);

    // Within one game, given twice by different names.
    result = Run({"copy", "target.prg", "1", "./target.prg", "32"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto within = ReadBytes(Path("target.prg"));
    ExpectOtherBytesKept(within, copied, 32, 32);
    ExpectLevel(DecodeProgram(within).levels, 32, targetLevels, 1, targetLevels);

    // A level over itself changes nothing, so not even the byte a save would write otherwise.
    WriteBytes(Path("target.prg"), target);
    result = Run({"copy", "target.prg", "7", "target.prg", "7"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(ReadBytes(Path("target.prg")) == target);
}

TEST_F(ZqLevelsLevelCommandsTest, MoveShiftsTheLevelsInBetween)
{
    const auto game = HandMadeGame('M', bcAlfal, 20);
    const LevelSet before = DecodeProgram(game).levels;
    const struct {
        int from, to;
        std::vector<int> placesHold;   // the level each place holds afterwards, from place 1 on
    } cases[] = {
        {2, 5, {1, 3, 4, 5, 2}},
        {5, 2, {1, 5, 2, 3, 4}},
        {32, 1, {32, 1, 2, 3}},
        {1, 32, {2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("move " + std::to_string(c.from) + " to " + std::to_string(c.to));
        WriteBytes(Path("game.prg"), game);
        const RunResult result = Run({"move", "game.prg", QString::number(c.from), QString::number(c.to)});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out + result.err, "");
        const auto moved = ReadBytes(Path("game.prg"));
        ExpectOtherBytesKept(moved, game, std::min(c.from, c.to), std::max(c.from, c.to));
        const LevelSet after = DecodeProgram(moved).levels;
        for (std::size_t place = 1; place <= c.placesHold.size(); ++place)
            ExpectLevel(after, static_cast<int>(place), before, c.placesHold[place - 1], before);
        // The far end of the range: the moved level at TO, or the neighbour that took its place at FROM.
        if (c.from < c.to)
            ExpectLevel(after, c.to, before, c.from, before);
        else
            ExpectLevel(after, c.from, before, c.from - 1, before);
    }

    // Moving a level to its own place leaves the file as it was.
    WriteBytes(Path("game.prg"), game);
    const RunResult same = Run({"move", "game.prg", "20", "20"});
    ASSERT_EQ(same.exitCode, 0) << same.err;
    EXPECT_TRUE(ReadBytes(Path("game.prg")) == game);
}

TEST_F(ZqLevelsLevelCommandsTest, InsertPutsAnEmptyLevelIntoAPlaceAndTheLastDropsOff)
{
    const auto game = HandMadeGame('I', bcGrey, 20);
    const LevelSet before = DecodeProgram(game).levels;
    LevelSet blank;   // what the inserted level holds: nothing, five blanks, the first items
    blank.LevelNames.fill("     ");
    blank.ShotCounts.fill(1);
    for (int level = 1; level <= LevelCount; ++level)
        for (int row = 0; row < GridRows; ++row)
            for (const int column : {0, GridColumns - 1})
                blank.LevelGrids[CellIndex(level, row, column)] = bcGrey;
    for (const int place : {1, 20, 32}) {
        SCOPED_TRACE("insert at " + std::to_string(place));
        WriteBytes(Path("game.prg"), game);
        const RunResult result = Run({"insert", "game.prg", QString::number(place)});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out + result.err, "");
        const auto inserted = ReadBytes(Path("game.prg"));
        ExpectOtherBytesKept(inserted, game, place, LevelCount);
        EXPECT_EQ(inserted[ShotCountOffset + static_cast<std::size_t>(place - 1)], 255);   // one shot, as saved
        const LevelSet after = DecodeProgram(inserted).levels;
        for (int other = 1; other <= LevelCount; ++other)
            ExpectLevel(after, other, other == place ? blank : before,
                        other <= place ? other : other - 1, before);
    }

    // An empty level inserted over an empty last level changes nothing, so the file is not written,
    // not even the one-shot count stored as 1 that a save would write as 255.
    auto emptyLast = ReadBytes(Path("game.prg"));
    emptyLast[ShotCountOffset + LevelCount - 1] = 1;
    WriteBytes(Path("game.prg"), emptyLast);
    const RunResult same = Run({"insert", "game.prg", "32"});
    ASSERT_EQ(same.exitCode, 0) << same.err;
    EXPECT_TRUE(ReadBytes(Path("game.prg")) == emptyLast);
}

TEST_F(ZqLevelsLevelCommandsTest, DiffShowsTheLevelsThatDifferSideBySideAndAnswersAsDiffDoes)
{
    LevelSet a;
    a.LevelNames.fill("     ");
    a.LevelNames[1] = "ROW  ";
    a.ShotCounts[1] = 2;
    for (int column = 0; column < GridColumns; ++column)
        a.LevelGrids[CellIndex(2, 0, column)] = column == 0 || column == 15 ? bcGrey : bcEmpty;
    a.ObjectTypes[8] = 1;
    LevelSet b = a;
    b.LevelNames[1] = "ROWS ";
    b.LevelGrids[CellIndex(2, 1, 4)] = bcColoured;
    b.LevelGrids[CellIndex(2, 15, 15)] = bcAlfal;
    b.ObjectTypes[8] = 17;
    WriteBytes(Path("a.prg"), EncodeProgram(a, false));
    WriteBytes(Path("b.prg"), EncodeProgram(b, true));

    const std::string empty = "................";
    // The columns' numbers over both games' rows and the marks, tens over units.
    const std::string tens = "         1111111";
    const std::string units = "1234567890123456";
    const std::string columns = std::string(19, ' ') + tens + "     " + tens + "   " + tens + "\n" +
                                "  columns          " + units + "     " + units + "   " + units + "\n";
    std::string level2 =
        "level 2            a.prg                b.prg\n"
        "  name             \"ROW  \"            | \"ROWS \"\n"
        "  bonus            Not a BONUS level    Not a BONUS level\n"
        "  object           Disk                 Disk\n"
        "  shots            2 X                  2 X\n" +
        columns +
        "  row 1            #..............#     #..............#\n"
        "  row 2            ................   | ....o...........       *\n";
    for (int row = 3; row <= 15; ++row)
        level2 += "  row " + std::to_string(row) + std::string(row < 10 ? 12 : 11, ' ') + empty + "     " +
                  empty + "\n";
    level2 += "  row 16           ................   | ...............A                  *\n";
    std::string level9 =
        "level 9            a.prg                b.prg\n"
        "  name             \"     \"              \"     \"\n"
        "  bonus            Not a BONUS level    Not a BONUS level\n"
        "  object           Circle             | 17\n"
        "  shots            0                    0\n" +
        columns;
    for (int row = 1; row <= 16; ++row)
        level9 += "  row " + std::to_string(row) + std::string(row < 10 ? 12 : 11, ' ') + empty + "     " +
                  empty + "\n";

    const RunResult differ = Run({"diff", "a.prg", "b.prg"});
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    EXPECT_EQ(differ.err, "");
    EXPECT_EQ(differ.out, "unlimited lives    off                | on\n\n" + level2 + "\n" + level9);

    // Limited to one level: only that level is compared, the lives state, the whole game's, not.
    const struct {
        const char* level;
        int exitCode;
        std::string out;
    } levels[] = {{"2", 1, level2}, {"9", 1, level9}, {"1", 0, ""}, {"32", 0, ""}};
    for (const auto& c : levels) {
        SCOPED_TRACE(std::string("level ") + c.level);
        const RunResult one = Run({"diff", "a.prg", "b.prg", c.level});
        EXPECT_EQ(one.exitCode, c.exitCode) << one.err;
        EXPECT_EQ(one.err, "");
        EXPECT_EQ(one.out, c.out);
    }

    // Equal levels answer 0 with nothing to say, also when the bytes differ in what the levels mean
    // the same (a one-shot level stored as 255 or as 1, the object Triangle as 2 or 3) or in the
    // game's own bytes.
    auto sameLevels = EncodeProgram(a, false);
    a.ShotCounts[4] = 1;
    a.ObjectTypes[5] = 2;
    sameLevels = EncodeProgram(a, false);
    WriteBytes(Path("a.prg"), sameLevels);
    sameLevels[ShotCountOffset + 4] = 1;
    sameLevels[ObjectTypeOffset + 5] = 3;
    sameLevels[100] = 0x42;
    sameLevels.push_back(9);
    WriteBytes(Path("same.prg"), sameLevels);
    for (const QStringList& arguments : {QStringList{"diff", "a.prg", "same.prg"},
                                         QStringList{"diff", "same.prg", "./same.prg"}}) {
        const RunResult same = Run(arguments);
        EXPECT_EQ(same.exitCode, 0) << same.err;
        EXPECT_EQ(same.out + same.err, "");
    }
}

TEST_F(ZqLevelsLevelCommandsTest, BadInputIsRefusedAndNothingIsWritten)
{
    const auto a = HandMadeGame('A', bcGrey, 1);
    const auto b = HandMadeGame('B', bcEmpty, 2);
    WriteBytes(Path("a.prg"), a);
    WriteBytes(Path("b.prg"), b);
    WriteBytes(Path("short.prg"), std::vector<std::uint8_t>(ProgramImageSize - 1));
    QDir(folder.path()).mkdir("folder");
    const struct {
        QStringList arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        // Wrong usage.
        {{"copy", "a.prg", "1", "b.prg"}, 2, "copy: missing arguments"},
        {{"copy", "a.prg", "1", "b.prg", "2", "3"}, 2, "copy: too many arguments"},
        {{"copy", "a.prg", "0", "b.prg", "1"}, 2, "LEVEL must be a number from 1 to 32, not '0'"},
        {{"copy", "a.prg", "1", "b.prg", "33"}, 2, "not '33'"},
        {{"copy", "a.prg", "1", "b.prg", "2", "-o", "c.prg"}, 2, "copy takes no -o"},
        {{"move", "a.prg", "1"}, 2, "move: missing arguments"},
        {{"move", "a.prg", "1", "x"}, 2, "not 'x'"},
        {{"move", "a.prg", "-1", "2"}, 2, "LEVEL must be a number from 1 to 32, not '-1'"},
        {{"copy", "a.prg", "1", "b.prg", "-12"}, 2, "LEVEL must be a number from 1 to 32, not '-12'"},
        {{"diff", "a.prg", ""}, 2, "diff needs a file name, not ''"},
        {{"copy", "", "1", "b.prg", "2"}, 2, "copy needs a file name, not ''"},
        {{"import", "a.prg", ""}, 2, "import needs a file name, not ''"},
        {{"move", "a.prg", "1", "2", "--tiles", "data"}, 2, "move takes no --tiles"},
        {{"insert", "a.prg"}, 2, "insert: missing arguments"},
        {{"insert", "a.prg", "3", "4"}, 2, "insert: too many arguments"},
        {{"insert", "a.prg", "33"}, 2, "LEVEL must be a number from 1 to 32, not '33'"},
        {{"insert", "a.prg", "3", "-o", "c.prg"}, 2, "insert takes no -o"},
        {{"diff", "a.prg"}, 2, "diff: missing arguments"},
        {{"diff", "a.prg", "b.prg", "33"}, 2, "LEVEL must be a number from 1 to 32, not '33'"},
        {{"diff", "a.prg", "b.prg", "1", "2"}, 2, "diff: too many arguments"},
        {{"diff", "a.prg", "missing.prg", "4"}, 2, "missing.prg: File not found"},
        {{"diff", "a.prg", "b.prg", "-o", "d.txt"}, 2, "diff takes no -o"},
        {{"sheet", "a.prg"}, 2, "sheet needs -o PICTURE.png"},
        {{"sheet", "a.prg", "1", "-o", "s.png"}, 2, "sheet: too many arguments"},
        // Files that cannot be read, or not written: 1, and 2 for diff.
        {{"copy", "missing.prg", "1", "b.prg", "1"}, 1, "missing.prg: File not found"},
        {{"copy", "a.prg", "1", "missing.prg", "1"}, 1, "missing.prg: File not found"},
        {{"copy", "short.prg", "1", "b.prg", "1"}, 1, "short.prg: Read beyond end of file"},
        {{"copy", "a.prg", "1", "short.prg", "1"}, 1, "short.prg: Read beyond end of file"},
        {{"move", "short.prg", "1", "2"}, 1, "short.prg: Read beyond end of file"},
        {{"move", "no-folder/a.prg", "1", "2"}, 1, "no-folder/a.prg: Invalid filename"},
        {{"insert", "missing.prg", "1"}, 1, "missing.prg: File not found"},
        {{"insert", "short.prg", "1"}, 1, "short.prg: Read beyond end of file"},
        {{"diff", "a.prg", "missing.prg"}, 2, "missing.prg: File not found"},
        {{"diff", "short.prg", "a.prg"}, 2, "short.prg: Read beyond end of file"},
        {{"sheet", "missing.prg", "-o", "s.png"}, 1, "missing.prg: File not found"},
        {{"sheet", "a.prg", "-o", "no-folder/s.png"}, 1, "no-folder/s.png: Invalid filename"},
        {{"sheet", "a.prg", "--tiles", "nowhere", "-o", "s.png"}, 1, "nowhere: File not found"},
        // An output that cannot be written is refused before anything is read or drawn.
        {{"sheet", "a.prg", "--tiles", "nowhere", "-o", "folder"}, 1, "folder: File access denied"},
        {{"render", "missing.prg", "1", "-o", "no-folder/s.png"}, 1, "no-folder/s.png: Invalid filename"},
        {{"export", "missing.prg", "-o", "folder"}, 1, "folder: File access denied"},
        {{"export", "missing.prg", "-o", "no-folder/t.txt"}, 1, "no-folder/t.txt: Invalid filename"},
        {{"import", "missing.prg", "t.txt", "-o", "folder"}, 1, "folder: File access denied"},
        {{"import", "missing.prg", "t.txt", "-o", "no-folder/g.prg"}, 1, "no-folder/g.prg: Invalid filename"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.starts_with("zq-levels: ")) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_TRUE(ReadBytes(Path("a.prg")) == a);
    EXPECT_TRUE(ReadBytes(Path("b.prg")) == b);
    EXPECT_FALSE(QFileInfo::exists(Path("s.png")));
}

TEST_F(ZqLevelsLevelCommandsTest, AReadOnlyGameIsReadButNotChanged)
{
    const auto game = HandMadeGame('R', bcGrey, 4);
    const auto other = HandMadeGame('W', bcEmpty, 5);
    WriteBytes(Path("game.prg"), game);
    WriteBytes(Path("other.prg"), other);
    MakeReadOnly(folder, Path("game.prg"));

    for (const QStringList& arguments : {QStringList{"copy", "other.prg", "1", "game.prg", "2"},
                                         QStringList{"move", "game.prg", "1", "2"},
                                         QStringList{"insert", "game.prg", "1"}}) {
        const RunResult result = Run(arguments, RunAs::Unprivileged);
        EXPECT_EQ(result.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.err, "zq-levels: game.prg: File access denied\n");
    }
    EXPECT_TRUE(ReadBytes(Path("game.prg")) == game);

    // As a source and in a diff it is only read.
    const RunResult diff = Run({"diff", "game.prg", "other.prg"}, RunAs::Unprivileged);
    EXPECT_EQ(diff.exitCode, 1) << diff.err;
    // The safe save writes beside the target: the folder and the target become writable for it.
    ::chmod(QFile::encodeName(folder.path()).constData(), 0777);
    ::chmod(QFile::encodeName(Path("other.prg")).constData(), 0666);
    const RunResult copy = Run({"copy", "game.prg", "9", "other.prg", "10"}, RunAs::Unprivileged);
    EXPECT_EQ(copy.exitCode, 0) << copy.err;
    ExpectLevel(Levels("other.prg"), 10, DecodeProgram(game).levels, 9, DecodeProgram(other).levels);
}

TEST_F(ZqLevelsLevelCommandsTest, HelpListsTheLevelCommands)
{
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* line : {"copy SRC LEVEL DST LEVEL", "move GAME FROM TO", "insert GAME LEVEL",
                             "diff A B [LEVEL]",
                             "sheet GAME -o PICTURE.png [--tiles DIR]"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
}

} // namespace
} // namespace zq::test
