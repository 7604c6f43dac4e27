// Writes the sample game file shipped as data/ZELMO.PRG: 32 levels designed here, in an otherwise
// empty program image, through the editor's own writer. The output is the same on every run.
//
// Usage: make_sample <output path>

#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "level/LevelSet.h"
#include "level/NameCodes.h"
#include "level/ProgramFile.h"
#include "platform/BinaryFile.h"

namespace {

using namespace zq;

// Grid columns 1 to 14 of each row, top row first; rows not given stay empty.
// "." empty, "o" coloured, "A" alfal, "#" grey. Columns 0 and 15 are always grey walls.
struct LevelDesign {
    // Exactly five characters, so short names are padded with trailing spaces, as in "GEMS ".
    // CheckName enforces this, and a name may appear only once among the designs.
    const char* name;
    // Copied into the level set as it stands, without a range check. Levels 8, 16 and 24 use 1, 2
    // and 3, and the others use 0.
    std::uint8_t bonusType;
    // At most GridRows strings of 14 symbols each. The list may stop early: START gives 12 rows,
    // and the rows below them get their side walls and no bricks.
    std::vector<std::string> rows;
};

// The position in this list is the level number: the first entry becomes level 1 and the last
// level 32. Moving an entry therefore also changes its object type and, if it has alfal bricks,
// its shot count, because SampleLevels derives both from the number. Adding or removing an entry
// without adjusting the total makes the run fail. Nothing is checked while the table is built;
// mistakes in names, row counts, widths or symbols surface when SampleLevels walks through it.
const std::vector<LevelDesign> Designs = {
    {"START", 0, {"..............", ".oooooooooooo.", ".oooooooooooo.", "..............", ".oooooooooooo.",
                  ".oooooooooooo.", "..............", ".oooooooooooo.", ".oooooooooooo.", "..............",
                  ".oooooooooooo.", ".oooooooooooo."}},
    {"PYRAM", 0, {"..............", "......AA......", ".....oooo.....", "....oooooo....", "...oooooooo...",
                  "..oooooooooo..", ".oooooooooooo.", "oooooooooooooo", "..............", "..#........#.."}},
    {"CHESS", 0, {"..............", "o.o.o.o.o.o.o.", ".o.o.o.o.o.o.o", "o.o.o.o.o.o.o.", ".o.o.o.o.o.o.o",
                  "o.o.o.o.o.o.o.", ".o.o.o.o.o.o.o", "A.A.A.A.A.A.A.", ".A.A.A.A.A.A.A", "o.o.o.o.o.o.o.",
                  ".o.o.o.o.o.o.o", "..............", "#............#"}},
    {"GEMS ", 0, {"..............", "......oo......", ".....oAAo.....", "....oAooAo....", "...oAooooAo...",
                  "..oAooooooAo..", ".oAoooAAoooAo.", "..oAooooooAo..", "...oAooooAo...", "....oAooAo....",
                  ".....oAAo.....", "......oo......", "..............", "##..........##"}},
    {"WAVES", 0, {"..............", "o.....oo.....o", "oo...oooo...oo", ".oo.oo..oo.oo.", "..ooo....ooo..",
                  "...o......o...", "..............", "A.....AA.....A", "AA...AAAA...AA", ".AA.AA..AA.AA.",
                  "..AAA....AAA..", "...A......A...", "..............", "o.....oo.....o", "oo...oooo...oo"}},
    {"ZELMO", 0, {"..............", ".ooo.ooo.o....", "...o.o...o....", "..o..oo..o....", ".o...o...o....",
                  ".ooo.ooo.ooo..", "..............", "..............", "..A...A.AAA...", "..AA.AA.A.A...",
                  "..A.A.A.A.A...", "..A...A.A.A...", "..A...A.AAA...", "..............", "#............#"}},
    {"ghost", 0, {"..............", "..............", "...o.....o....", "....o...o.....", "...ooooooo....",
                  "..oo.ooo.oo...", ".ooooooooooo..", ".o.ooooooo.o..", ".o.o.....o.o..", "....AA.AA.....",
                  "..............", "..............", "..##..##..##.."}},
    {"STEPS", 1, {"..............", "oo............", "oooo..........", "oooooo........", "AAAAAAAA......",
                  "oooooooooo....", "oooooooooooo..", "ooooooooooooAA", "..............", "..........##oo",
                  "........##oooo", "......##oooooo"}},
    {"RINGS", 0, {"..............", "oooooooooooooo", "o............o", "o.AAAAAAAAAA.o", "o.A........A.o",
                  "o.A.oooooo.A.o", "o.A.o....o.A.o", "o.A.o.##.o.A.o", "o.A.o....o.A.o", "o.A.oooooo.A.o",
                  "o.A........A.o", "o.AAAAAAAAAA.o", "o............o", "oooooooooooooo"}},
    {"CROSS", 0, {"..............", "oo..........oo", ".oo........oo.", "..oo......oo..", "...oo....oo...",
                  "....oo..oo....", "#....oAAo....#", "#....oAAo....#", "....oo..oo....", "...oo....oo...",
                  "..oo......oo..", ".oo........oo.", "oo..........oo"}},
    {"HEART", 0, {"..............", "..............", "..ooo....ooo..", ".ooooo..ooooo.", "oooooooooooooo",
                  "ooooooAAoooooo", "oooooAAAAooooo", ".oooooAAooooo.", "..oooooooooo..", "...oooooooo...",
                  "....oooooo....", ".....oooo.....", "......oo......"}},
    {"C64  ", 0, {"..............", "..............", "..............", ".ooo.AAA.o.o..", ".o...A...o.o..",
                  ".o...AAA.ooo..", ".o...A.A...o..", ".ooo.AAA...o..", "..............", "..............",
                  "oooooooooooooo", ".#...#..#...#."}},
    {"BARS ", 0, {"..............", "oooooooooooooo", ".o.A.o..o.A.o.", ".o.A.o..o.A.o.", ".o.A.o..o.A.o.",
                  ".o.A.o..o.A.o.", ".o.A.o..o.A.o.", ".o.A.o..o.A.o.", ".o.A.o..o.A.o.", ".o.A.o..o.A.o.",
                  ".o.A.o..o.A.o.", ".o.A.o..o.A.o.", "..............", "#............#"}},
    {"ARROW", 0, {"..............", "......oo......", ".....oooo.....", "....oooooo....", "...oooooooo...",
                  "..oooooooooo..", ".....AAAA.....", ".....AAAA.....", ".....AAAA.....", ".....AAAA.....",
                  ".....AAAA.....", "...##....##..."}},
    {"SMILE", 0, {"..............", "....oooooo....", "..oo......oo..", ".o..........o.", ".o..AA..AA..o.",
                  "o...AA..AA...o", "o............o", "o..#......#..o", ".o..#....#..o.", ".o...####...o.",
                  "..oo......oo..", "....oooooo...."}},
    {"lotus", 2, {"..............", "......AA......", ".....AooA.....", "..A..AooA..A..", ".AoA.AooA.AoA.",
                  ".AooAAooAAooA.", "..AooooooooA..", "...AooooooA...", "....AAAAAA....", "......##......",
                  "......##......", "..oo..##..oo..", "...oo.##.oo...", "....oo##oo...."}},
    {"FORT1", 0, {"..............", "o.o.o....o.o.o", "ooooo....ooooo", "oAoAo....oAoAo", "oooooooooooooo",
                  "oooooooooooooo", "ooo.oooooo.ooo", "ooo.oo..oo.ooo", "AAAAo....oAAAA", "####......####"}},
    {"hills", 0, {"..............", "..oo.....ooo..", ".oooo...ooooo.", "..............", "..............",
                  "..............", "...oo.........", "..oooo....oo..", ".oooooo..oooo.", "oooooooooooooo",
                  "ooAoooooooAooo", "oAAAoooooAAAoo", "AAAAAoooAAAAAo", "..............", "#............#"}},
    {"SWIRL", 0, {"..............", "oooooooooooooo", ".............o", "oooooooooooo.o", "o..........o.o",
                  "o.AAAAAAAA.o.o", "o.A......A.o.o", "o.A.##...A.o.o", "o.A.#....A.o.o", "o.A.#AAAAA.o.o",
                  "o.A........o.o", "o.AAAAAAAAAo.o", "o............o", "oooooooooooooo"}},
    {"QUAB ", 0, {"..............", "...ooo.o.o....", "...o.o.o.o....", "...o.o.o.o....", "...ooo.o.o....",
                  ".....o.ooo....", "..............", "..............", "....A..AA.....", "...A.A.A.A....",
                  "...AAA.AA.....", "...A.A.A.A....", "...A.A.AA.....", "..............", "##..........##"}},
    {"MAZE9", 0, {"..............", "oooo#oooo#oooo", "o..o#o..o#o..o", "o..o.o..o.o..o", "oooo.oooo.oooo",
                  "..............", "#.AAAA..AAAA.#", "#.A..A..A..A.#", "#.AAAA..AAAA.#", "..............",
                  "oooo.oooo.oooo", "o..o#o..o#o..o", "oooo#oooo#oooo"}},
    {"worms", 0, {"..............", ".ooooo........", ".....o..AAAAA.", ".....o......A.", "..oooo..AAAAA.",
                  "..o.....A.....", "..oooo..AAAAA.", "..............", "......##......", ".oooo.##.AAAA.",
                  ".o..........A.", ".oooooo.AAAAAA"}},
    {"TOWER", 0, {"..............", "......AA......", ".....oooo.....", ".....o##o.....", ".....oooo.....",
                  "....oooooo....", "....oAooAo....", "....oooooo....", "...oooooooo...", "...oAooooAo...",
                  "...oooooooo...", "..oooooooooo..", "..oAoo##ooAo..", "..oooo##oooo.."}},
    {"GRID2", 3, {"..............", "oooooooooooooo", "o..#..o..#..o.", "o..#..o..#..o.", "AAAAAAAAAAAAAA",
                  "o..o..#..o..o.", "o..o..#..o..o.", "oooooooooooooo", "o..#..o..#..o.", "o..#..o..#..o.",
                  "AAAAAAAAAAAAAA"}},
    {"[ZQ[ ", 0, {"..............", "#oooooooooooo#", "..............", "...ooo.AAA....", ".....o.A.A....",
                  "....o..A.A....", "...o...AAA....", "...ooo...A....", "..............", "#oooooooooooo#"}},
    {"BRIDG", 0, {"..............", "..............", "oooooooooooooo", "AAAAAAAAAAAAAA", ".#..........#.",
                  ".#o........o#.", ".#.o......o.#.", ".#..o....o..#.", ".#...oooo...#.", "oooooooooooooo",
                  "o..o..oo..o..o", "o..o..oo..o..o"}},
    {"STAR7", 0, {"..............", "......oo......", "......oo......", ".....oAAo.....", "oooooAAAAooooo",
                  ".ooooAAAAoooo.", "..oooAAAAooo..", "...ooAAAAoo...", "...oooAAooo...", "..ooo....ooo..",
                  ".oo........oo.", "oo..........oo"}},
    {"KEYS ", 0, {"..............", "oAoAooAoAoAooA", "oAoAooAoAoAooA", "oAoAooAoAoAooA", "oooooooooooooo",
                  "oooooooooooooo", "o.o.o.o.o.o.o.", "..............", "..............", "##..##..##..##"}},
    {"MOON ", 0, {"..............", "....oooo......", "..oooo.....A..", ".ooo..........", ".oo...........",
                  "ooo......A....", "oo......AAA...", "ooo......A....", ".oo...........", ".ooo..........",
                  "..oooo......#.", "....oooo......"}},
    {"RAIN ", 0, {"..............", ".oooo....oooo.", "oooooo..oooooo", ".oooo....oooo.", "..............",
                  ".A...A...A...A", "...A...A...A..", ".A...A...A...A", "...A...A...A..", "..............",
                  "o.o.o.o.o.o.o.", ".oooooooooooo."}},
    {"GATE ", 0, {"..............", "oooooooooooooo", "oAAAAAAAAAAAAo", "oA##oooooo##Ao", "oA#o......o#Ao",
                  "oA#o......o#Ao", "oA#o......o#Ao", "oA#o......o#Ao", "oA#o..AA..o#Ao", "oA#o..AA..o#Ao"}},
    {"END32", 0, {"..............", "..............", ".ooo.A.A.oo...", ".o...AAA.o.o..", ".oo..AAA.o.o..",
                  ".o...A.A.o.o..", ".ooo.A.A.oo...", "..............", "..............", "...###.ooo....",
                  ".....#...o....", "....##.ooo....", ".....#.o......", "...###.ooo...."}},
};

// Translates one design symbol. Case matters: "o" and "A" are bricks, while "O" and "a" are
// rejected.
BrickCode BrickOf(char symbol)
{
    switch (symbol) {
    case '.': return bcEmpty;
    case 'o': return bcColoured;
    case 'A': return bcAlfal;
    case '#': return bcGrey;
    // A mistyped symbol stops the whole run instead of turning into an empty cell, which would be
    // hard to notice in the finished level.
    default: throw std::invalid_argument(std::string("unknown brick symbol ") + symbol);
    }
}

// Throws unless the name can be stored and shown exactly as written. The caller passes the same
// set for every level, and each accepted length adds the name to it, so a repeat is caught however
// far apart the two designs are.
void CheckName(const std::string& name, std::set<std::string>& seen)
{
    // The length is tested first, so a name of the wrong size is never inserted. insert reports
    // false in its second member when the name is already there. The comparison is exact: "ghost"
    // and "GHOST" would count as two names.
    if (name.size() != NameLength || !seen.insert(name).second)
        throw std::invalid_argument("level names must be distinct and five characters long: " + name);
    for (const char character : name) {
        // A round trip through the game's name codes: a character that comes back as a different
        // one has no code of its own, and would be stored as something other than what the design
        // says.
        if (NameCharacterOfCode(NameCodeOfCharacter(character)) != character)
            throw std::invalid_argument("the game cannot show the name " + name);
    }
}

// Turns the designs into a complete LevelSet, checking each one just before it is used. Any fault
// throws, so the caller gets either all the levels or none. Levels count from 1 here and in
// CellIndex, while the per-level arrays and Designs count from 0, hence the many "level - 1"
// below.
LevelSet SampleLevels()
{
    // The loop below indexes Designs by level number, so a shorter list would be read past its end
    // and a longer one would lose its last entries without a word.
    if (Designs.size() != LevelCount)
        throw std::invalid_argument("there must be a design for each level");
    LevelSet levels;
    // The address is stored low byte first: 0x01 + 0x08 * 256 = 0x0801.
    levels.ProgramImage[0] = 0x01;  // load address $0801
    levels.ProgramImage[1] = 0x08;
    std::set<std::string> names;
    for (int level = 1; level <= LevelCount; ++level) {
        const LevelDesign& design = Designs[level - 1];
        CheckName(design.name, names);
        // The loop below stops at GridRows, so without this test surplus rows would be dropped
        // silently.
        if (design.rows.size() > GridRows)
            throw std::invalid_argument(std::string("too many rows in ") + design.name);
        bool hasAlfal = false;
        for (int row = 0; row < GridRows; ++row) {
            // The walls are set before the test for missing rows, so that they run the full height
            // of the grid even where a design ends early.
            levels.LevelGrids[CellIndex(level, row, 0)] = bcGrey;
            levels.LevelGrids[CellIndex(level, row, GridColumns - 1)] = bcGrey;
            if (row >= static_cast<int>(design.rows.size()))
                continue;
            const std::string& cells = design.rows[row];
            // Must come before the cells are read, since indexing a string past its end is not
            // checked. The expected width counts both end columns: 14 - 1 + 1 = 14.
            if (cells.size() != LastEditableColumn - FirstEditableColumn + 1)
                throw std::invalid_argument(std::string("a row of ") + design.name + " has the wrong width");
            for (int column = FirstEditableColumn; column <= LastEditableColumn; ++column) {
                // The string starts at the first editable column, so grid column 1 reads cells[0]
                // and column 14 reads cells[13].
                const BrickCode brick = BrickOf(cells[column - FirstEditableColumn]);
                levels.LevelGrids[CellIndex(level, row, column)] = brick;
                // Stays true once one alfal brick has been met anywhere in the level; the shot
                // count below depends on it.
                hasAlfal = hasAlfal || brick == bcAlfal;
            }
        }
        levels.LevelNames[level - 1] = design.name;
        levels.BonusTypes[level - 1] = design.bonusType;
        // Cycles through 0, 1, 2, 3 by level number: level 1 gets 0, level 4 gets 3 and level 5
        // starts again at 0.
        levels.ObjectTypes[level - 1] = static_cast<std::uint8_t>((level - 1) % 4);
        // Alfal bricks take more than one shot.
        levels.ShotCounts[level - 1] = hasAlfal ? static_cast<std::uint8_t>(2 + (level - 1) % 3) : 1;
    }
    return levels;
}

} // namespace

// Exit status 0 means the file was written, 1 that a design was rejected or the writing failed,
// and 2 that the command line was wrong.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample <output path>\n");
        return 2;
    }
    try {
        // The levels are built and encoded before ReplaceFileContents is entered, so a faulty
        // design leaves an existing output file untouched.
        ReplaceFileContents(argv[1], EncodeProgram(SampleLevels(), false));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_sample: %s\n", failure.what());
        return 1;
    }
    return 0;
}
