// show, export and import through the real zq-levels: the text form, its way back into a game file
// and the refusal of a text with a mistake.
#include <functional>
#include <optional>
#include <sstream>

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "level/ProgramFile.h"
#include "tests/cli/ZqLevelsRunner.h"

namespace zq::test {
namespace {

// A game with one level of each kind of value: items, values that name no item, a name with trailing
// blanks, every brick kind.
std::vector<std::uint8_t> CraftedGame()
{
    LevelSet levels;
    levels.LevelNames.fill("     ");
    // The attribute and name arrays count levels from 0 and CellIndex counts them from 1, so index
    // 2 here and CellIndex(3, ...) below both belong to level 3.
    levels.LevelNames[2] = "AB1  ";
    levels.BonusTypes[2] = 7;
    // A held object type 3 is the one shown as "None"; the file stores it as 4, and reading turns
    // that back into 3.
    levels.ObjectTypes[2] = 3;
    levels.ShotCounts[2] = 0;
    levels.LevelGrids[CellIndex(3, 0, 0)] = bcGrey;
    levels.LevelGrids[CellIndex(3, 0, 1)] = bcAlfal;
    levels.LevelGrids[CellIndex(3, 0, 2)] = bcColoured;
    levels.LevelGrids[CellIndex(3, 15, 15)] = bcColoured;
    // The file can keep some small letters: f and y come back as they were, while the mistake
    // table below uses a as one that does not.
    levels.LevelNames[3] = "Z[9fy";
    levels.BonusTypes[3] = 3;
    levels.ObjectTypes[3] = 200;
    levels.ShotCounts[3] = 4;
    return EncodeProgram(levels, true);
}

// The sample game with the bytes that the editor's save writes differently from how it read them (a
// shot count 1, an object type 3, a name code above 57, lives bytes of neither kind) and bytes beyond
// the level area.
std::vector<std::uint8_t> LongerGameWithUnusualBytes()
{
    auto bytes = SampleGame();
    // A 1 in the file is held as one shot, which is saved as 255, so this byte changes even when
    // nobody edits the level.
    bytes[ShotCountOffset] = 1;
    // A file value 3 is held as 2 and saved as 2.
    bytes[ObjectTypeOffset + 1] = 3;
    // Names are stored by character position, 32 levels to a position, so offset 2 is the first
    // character of level 3.
    bytes[NameOffset + 2] = 60;
    // Bytes that are not the patch for limited lives count as unlimited, so the save replaces the
    // three zeros by 0xEA.
    bytes[LivesPatchOffset] = bytes[LivesPatchOffset + 1] = bytes[LivesPatchOffset + 2] = 0;
    // The tail bytes run 3, 10, 17 and so on, modulo 256, so a tail that is shifted or cut short
    // differs from the original.
    for (int i = 0; i < 3000; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 7 + 3));
    return bytes;
}

// The newline that ends the text adds no empty last line: "a\nb\n" gives two lines, and an empty
// text gives none. A carriage return would stay on its line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Undoes Lines for a text that ends in a newline; every line gets one, the last included, and no
// lines give an empty text.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

// Each test gets a temporary folder of its own, removed when the test ends. The program runs
// inside it, so its arguments are bare file names, while the test reaches the same files through
// Path.
class ZqLevelsTextTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }

    RunResult Run(const QStringList& arguments, const std::string& input = {})
    {
        return RunZqLevels(arguments, folder.path(), input);
    }

    QTemporaryDir folder;
};

TEST_F(ZqLevelsTextTest, ShowWritesTheLevelWithItemTextsNumbersQuotedNameAndBricks)
{
    WriteBytes(Path("crafted.prg"), CraftedGame());
    const RunResult level3 = Run({"show", "crafted.prg", "3"});
    ASSERT_EQ(level3.exitCode, 0) << level3.err;
    // The quotes make the two trailing blanks of the name visible. Bonus 7 names no item and
    // appears as a number, and a shot count of 0 has no "X" behind it. The first and last rows
    // prove both corners of the grid.
    EXPECT_EQ(level3.out, "unlimited lives: on\n"
                          "\n"
                          "level 3\n"
                          "name: \"AB1  \"\n"
                          "bonus: 7\n"
                          "object: None\n"
                          "shots: 0\n"
                          "#Ao.............\n"
                          "................\n................\n................\n................\n"
                          "................\n................\n................\n................\n"
                          "................\n................\n................\n................\n"
                          "................\n................\n"
                          "...............o\n");
    EXPECT_EQ(level3.err, "");

    const RunResult level4 = Run({"show", "crafted.prg", "4"});
    ASSERT_EQ(level4.exitCode, 0) << level4.err;
    // Here the bonus has an item text and the object does not. The search covers the block from
    // header to shots, since level 4 has no bricks to compare.
    EXPECT_NE(level4.out.find("level 4\nname: \"Z[9fy\"\nbonus: Break thru wall\nobject: 200\nshots: 4 X\n"),
              std::string::npos)
        << level4.out;
}

TEST_F(ZqLevelsTextTest, ShowOfEveryLevelHasTheRowsAndFieldsOfTheExport)
{
    WriteBytes(Path("game.prg"), SampleGame());
    const RunResult shown = Run({"show", "game.prg"});
    const RunResult exported = Run({"export", "game.prg"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_TRUE(shown.out.starts_with("unlimited lives: off\n\nlevel 1\nname: \"")) << shown.out.substr(0, 80);
    EXPECT_NE(shown.out.find("\nlevel 32\n"), std::string::npos);
    // The export is the same text behind its comment lines, so two exports diff line by line.
    auto exportLines = Lines(exported.out);
    // Only the leading comment lines go. A line starting with ";" further down would stay and make
    // the comparison fail.
    while (!exportLines.empty() && exportLines.front().starts_with(";"))
        exportLines.erase(exportLines.begin());
    EXPECT_EQ(Joined(exportLines), shown.out);

    // The text must be the same whether it goes to a file or to standard output, comment lines
    // included.
    ASSERT_EQ(Run({"export", "game.prg", "-o", "levels.txt"}).exitCode, 0);
    EXPECT_EQ(ReadText(Path("levels.txt")), exported.out);
}

TEST_F(ZqLevelsTextTest, ImportOfAnUnchangedExportWritesWhatTheEditorsLoadAndSaveWrites)
{
    const struct {
        const char* name;
        std::vector<std::uint8_t> game;
    } games[] = {
        {"sample", SampleGame()},
        {"longer with unusual bytes", LongerGameWithUnusualBytes()},
        {"crafted", CraftedGame()},
    };
    for (const auto& game : games) {
        SCOPED_TRACE(game.name);
        WriteBytes(Path("game.prg"), game.game);
        // This has to be taken before the import in place at the end of the loop, which overwrites
        // game.prg.
        const auto expected = EditorLoadAndSave(Path("game.prg"));
        ASSERT_EQ(Run({"export", "game.prg", "-o", "levels.txt"}).exitCode, 0);

        const RunResult intoCopy = Run({"import", "game.prg", "levels.txt", "-o", "out.prg"});
        ASSERT_EQ(intoCopy.exitCode, 0) << intoCopy.err;
        EXPECT_TRUE(ReadBytes(Path("out.prg")) == expected);
        EXPECT_TRUE(ReadBytes(Path("game.prg")) == game.game) << "the game was written with -o given";

        // A "-" in place of the text file makes the program read the text from standard input.
        const RunResult fromInput = Run({"import", "game.prg", "-", "-o", "piped.prg"}, ReadText(Path("levels.txt")));
        ASSERT_EQ(fromInput.exitCode, 0) << fromInput.err;
        EXPECT_TRUE(ReadBytes(Path("piped.prg")) == expected);

        // Comes last because the two imports before it need the game as it was first written.
        const RunResult inPlace = Run({"import", "game.prg", "levels.txt"});
        ASSERT_EQ(inPlace.exitCode, 0) << inPlace.err;
        EXPECT_TRUE(ReadBytes(Path("game.prg")) == expected);
    }
}

TEST_F(ZqLevelsTextTest, ImportReplacesLevelsNamesAttributesAndLivesAndKeepsEveryOtherByte)
{
    const auto original = LongerGameWithUnusualBytes();
    WriteBytes(Path("game.prg"), original);
    // The untouched bytes are compared with this save and not with the original, since even an
    // unedited import changes the unusual bytes, such as level 1's shot count from 1 to 255.
    const auto saved = EditorLoadAndSave(Path("game.prg"));
    ASSERT_EQ(Run({"export", "game.prg", "-o", "levels.txt"}).exitCode, 0);
    auto lines = Lines(ReadText(Path("levels.txt")));
    // Level 2 begins at line 27: header, name, bonus, object, shots, then its rows.
    ASSERT_EQ(lines[26], "level 2");
    lines[2] = "unlimited lives: on";
    lines[27] = "name: \"NEW\"";
    lines[28] = "bonus: Clear up bricks";
    lines[29] = "object: 17";
    lines[30] = "shots: 3 X";
    lines[31] = "A#o............o";
    // Inserted only after the edits above, because it moves every later line down by one.
    lines.insert(lines.begin() + 3, "; a comment, a blank line and trailing blanks are read over");
    // After the insertion this is the empty line before level 1, which now holds three blanks and
    // must still count as blank.
    lines[4] += "   ";
    WriteText(Path("levels.txt"), Joined(lines));

    const RunResult imported = Run({"import", "game.prg", "levels.txt"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const auto written = ReadBytes(Path("game.prg"));
    const DecodedProgram game = DecodeProgram(written);
    EXPECT_TRUE(game.unlimitedLives);
    // The text gave three characters; the import fills the name up to five with blanks.
    EXPECT_EQ(game.levels.LevelNames[1], "NEW  ");
    EXPECT_EQ(game.levels.BonusTypes[1], 2);
    EXPECT_EQ(game.levels.ObjectTypes[1], 17);
    EXPECT_EQ(game.levels.ShotCounts[1], 3);
    // The row text began "A#o", so these are the codes of the three brick characters in that
    // order.
    const BrickCode row0[] = {bcAlfal, bcGrey, bcColoured};
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(game.levels.LevelGrids[CellIndex(2, 0, column)], row0[column]) << "column " << column;
    EXPECT_EQ(game.levels.LevelGrids[CellIndex(2, 0, 15)], bcColoured);

    // Outside the changed places the bytes are those of the editor's save, the tail included.
    ASSERT_EQ(written.size(), original.size());
    // Pairs of first offset and byte count. The name takes five single bytes 32 apart, one for
    // each character of level 2. A level's grid is 64 bytes, four to a row of 16 bricks, so level
    // 2's first row is the four bytes at 64.
    const std::pair<std::size_t, std::size_t> changed[] = {
        {LivesPatchOffset, 3},          {NameOffset + 1, 1},          {NameOffset + 33, 1},
        {NameOffset + 65, 1},           {NameOffset + 97, 1},         {NameOffset + 129, 1},
        {BonusTypeOffset + 1, 1},       {ObjectTypeOffset + 1, 1},    {ShotCountOffset + 1, 1},
        {GridOffset + 64, 4},
    };
    for (std::size_t offset = 0; offset < written.size(); ++offset) {
        bool inChanged = false;
        for (const auto& [first, count] : changed)
            inChanged = inChanged || (offset >= first && offset < first + count);
        if (!inChanged) {
            // Stops at the first difference, so that a shifted file does not report thousands of
            // offsets.
            ASSERT_EQ(written[offset], saved[offset]) << "offset " << offset;
        }
    }
}

// One way to spoil the exported text and the refusal it must bring. The edit gets a fresh copy of
// the lines, so the entries do not depend on one another.
struct TextMistake {
    const char* what;
    std::function<void(std::vector<std::string>&)> edit;
    // Counted from 1 in the text after the edit, so a removed line moves the later ones up; for a
    // text that ends early it is one past the last line.
    int line;
    const char* message;
};

// Line numbers of the sample's export: comments 1 and 2, lives 3, level 1 from 5 (name 6, bonus 7,
// object 8, shots 9, rows 10 to 25), level 2 from 27, level 32 from 687 to 707.
auto Replace(std::size_t line, std::string text)
{
    // The line number counts from 1, and at() throws if the text has no such line.
    return [line, text](std::vector<std::string>& lines) { lines.at(line - 1) = text; };
}

auto Erase(std::size_t line)
{
    // The cast comes before the subtraction so that the offset is computed with signed numbers.
    // The line must exist, as erase does not check.
    return [line](std::vector<std::string>& lines) { lines.erase(lines.begin() + static_cast<long>(line) - 1); };
}

const TextMistake Mistakes[] = {
    {"lives neither on nor off", Replace(3, "unlimited lives: maybe"), 3, "\"on\" or \"off\""},
    {"lives line missing", Erase(3), 4, "expected \"unlimited lives:\", found \"level 1\""},
    {"level out of order", Replace(27, "level 3"), 27, "expected \"level 2\", found \"level 3\""},
    {"level header misspelt", Replace(27, "levle 2"), 27, "expected \"level 2\""},
    {"unknown field", Replace(7, "bonsu: Not a BONUS level"), 7, "expected \"bonus:\""},
    {"fields in another order", Replace(7, "object: Disk"), 7, "expected \"bonus:\""},
    {"name without quotes", Replace(6, "name: START"), 6, "double quotes"},
    {"name without closing quote", Replace(6, "name: \"START"), 6, "double quotes"},
    {"name too long", Replace(6, "name: \"STARTS\""), 6, "longer than 5 characters"},
    {"name character the game turns into a digit", Replace(6, "name: \"Sa\""), 6, "cannot keep the character \"a\""},
    {"name character beyond single bytes", Replace(6, "name: \"S\xE2\x82\xAC\""), 6, "cannot keep the character \"\xE2\x82\xAC\""},
    {"name character the game turns into a blank", Replace(6, "name: \"S\xC3\x96\""), 6, "cannot keep the character"},
    {"text that is no UTF-8", Replace(6, "name: \"S\xFF\""), 6, "not valid UTF-8"},
    {"UTF-8 cut off at the end of a comment line", Replace(2, "; caf\xE9"), 2, "not valid UTF-8"},
    {"UTF-8 cut off at the end of a name line", Replace(6, "name: \"START\" \xE2\x82"), 6, "not valid UTF-8"},
    {"unknown bonus item", Replace(7, "bonus: Bonus level"), 7, "\"Bonus level\" is no bonus type"},
    {"item text in another case", Replace(8, "object: disk"), 8, "is no object type"},
    {"number above 255", Replace(9, "shots: 256"), 9, "is no shot count"},
    {"negative number", Replace(7, "bonus: -1"), 7, "is no bonus type"},
    {"object type the file reads back as None", Replace(8, "object: 4"), 8,
     "cannot keep the object type 4: it reads back as \"None\""},
    {"shot count the file reads back as one shot", Replace(9, "shots: 255"), 9,
     "cannot keep the shot count 255: it reads back as \"1 X\""},
    {"row too short", Replace(10, "#.............#"), 10, "row 1 of level 1 must have 16 bricks, not 15"},
    {"row too long", Replace(25, "#...............#"), 25, "row 16 of level 1 must have 16 bricks, not 17"},
    {"unknown brick", Replace(11, "#.ooooooxooooo.#"), 11, "\"x\" in row 2 of level 1 is no brick"},
    {"row missing", Erase(12), 26, "row 16 of level 1 must have 16 bricks, not 7"},
    {"text ends early", [](auto& lines) { lines.resize(686); }, 687, "the text ends where \"level 32\" should follow"},
    {"last level cut short", [](auto& lines) { lines.resize(700); }, 701, "the text ends where row 10 of level 32"},
    {"text after level 32", [](auto& lines) { lines.push_back("level 33"); }, 708, "unexpected text after level 32"},
    {"empty text", [](auto& lines) { lines.clear(); }, 1, "the text ends where \"unlimited lives:\" should follow"},
};

TEST_F(ZqLevelsTextTest, ATextWithAMistakeIsRefusedWithItsLineAndNothingIsWritten)
{
    const auto game = SampleGame();
    WriteBytes(Path("game.prg"), game);
    ASSERT_EQ(Run({"export", "game.prg", "-o", "levels.txt"}).exitCode, 0);
    const auto exported = Lines(ReadText(Path("levels.txt")));
    // The table's line numbers hold only for this layout: 22 lines for each level with its blank
    // line, so level 32 starts at 5 + 31 * 22 = 687. A changed export stops the test here instead
    // of failing every entry.
    ASSERT_EQ(exported.size(), 707u);
    ASSERT_EQ(exported[686], "level 32");

    for (const auto& mistake : Mistakes) {
        SCOPED_TRACE(mistake.what);
        auto lines = exported;
        mistake.edit(lines);
        WriteText(Path("broken.txt"), Joined(lines));

        const RunResult inPlace = Run({"import", "game.prg", "broken.txt"});
        EXPECT_EQ(inPlace.exitCode, 1);
        const std::string prefix = "zq-levels: broken.txt: line " + std::to_string(mistake.line) + ": ";
        EXPECT_TRUE(inPlace.err.starts_with(prefix)) << inPlace.err;
        EXPECT_NE(inPlace.err.find(mistake.message), std::string::npos) << inPlace.err;
        // Checked for each mistake, because a game changed by one refused import would spoil the
        // entries after it.
        EXPECT_TRUE(ReadBytes(Path("game.prg")) == game);

        const RunResult intoCopy = Run({"import", "game.prg", "broken.txt", "-o", "out.prg"});
        EXPECT_EQ(intoCopy.exitCode, 1);
        // The message names the text file, so it must not depend on where the game would have
        // gone.
        EXPECT_EQ(intoCopy.err, inPlace.err);
        EXPECT_FALSE(QFileInfo::exists(Path("out.prg")));
    }
    // Hidden files are listed too, so a temporary file left behind by a refused import would show.
    // The listing is sorted by name, as is the expected list.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList({"broken.txt", "game.prg", "levels.txt"}));
}

TEST_F(ZqLevelsTextTest, ATextWithWindowsLineEndsAndAByteOrderMarkIsRead)
{
    WriteBytes(Path("game.prg"), SampleGame());
    const RunResult exported = Run({"export", "game.prg"});
    // The three bytes of the UTF-8 byte order mark, which come before the first comment line and
    // must not become part of it.
    std::string windows = "\xEF\xBB\xBF";
    for (const auto& line : Lines(exported.out))
        windows += line + "\r\n";
    WriteText(Path("windows.txt"), windows);
    const RunResult imported = Run({"import", "game.prg", "windows.txt", "-o", "out.prg"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_TRUE(ReadBytes(Path("out.prg")) == EditorLoadAndSave(Path("game.prg")));
}

} // namespace
} // namespace zq::test
