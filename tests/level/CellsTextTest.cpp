// The text form of a block of cells: written and read back, and the mistakes a pasted text can hold.
#include "level/CellsText.h"

#include <gtest/gtest.h>

#include "level/LevelTextReader.h"

namespace zq::test {
namespace {

TEST(CellsTextTest, ABlockIsWrittenOneLineARowAndReadBack)
{
    const CellBlock block{2, 3, {bcEmpty, bcGrey, bcColoured, bcAlfal, bcAlfal, bcEmpty}};
    EXPECT_EQ(WriteCellsText(block), ".#o\nAA.\n");
    EXPECT_EQ(ReadCellsText(WriteCellsText(block)), block);
    // As a text editor may leave it: a byte order mark, carriage returns, indented rows, comments,
    // blank lines and no line feed at the end.
    EXPECT_EQ(ReadCellsText("\xEF\xBB\xBF; two rows\r\n\r\n  .#o \r\n\tAA.\r\n\n"), block);
    EXPECT_EQ(ReadCellsText(".#o\nAA."), block);
}

TEST(CellsTextTest, MistakesAreToldWithTheirLine)
{
    const struct {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"", 1, "no row"},
        {"; only a comment\n\n", 3, "no row"},
        {"..\n.x\n", 2, "\"x\" in row 2 is no brick"},
        {"; c\n...\n..\n", 3, "row 2 has 2 cells, row 1 has 3"},
        {"................\n", 1, "row 1 has 16 cells; at most 14"},
        {".\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n", 17, "more than 16 rows"},
        {"..\n.\xFF\n", 2, "not valid UTF-8"},
        {"level 1\n", 1, "\"l\" in row 1 is no brick"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReadCellsText(c.text);
            ADD_FAILURE() << "read without a mistake";
        } catch (const LevelTextMistake& mistake) {
            EXPECT_EQ(mistake.Line(), c.line);
            EXPECT_NE(std::string(mistake.what()).find(c.says), std::string::npos) << mistake.what();
        }
    }
}

TEST(CellsTextTest, APastedTextIsCellsUnlessItBeginsLevels)
{
    const struct {
        const char* text;
        bool cells;
    } cases[] = {
        {"..o\n", true},
        {"; copied\n\n  oo\n", true},
        {"xyz\n", true},                          // told as a mistake in a row of cells
        {"level 3\nname: \"ABCDE\"\n", false},
        {"unlimited lives: off\n\nlevel 1\n", false},
        {"", false},                              // told as no levels, as before
        {"; caf\xe9\n..\n", false},                // a line that is not UTF-8 is told as for levels
    };
    for (const auto& c : cases)
        EXPECT_EQ(HoldsCellRows(c.text), c.cells) << c.text;
}

} // namespace
} // namespace zq::test
