#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zq::cli {

// The file argument that names a standard stream: standard input as import's TEXT, standard output as
// any command's -o.
inline constexpr const char* StandardStreamArgument = "-";

enum class CommandKind { Show, Export, Import, Render, Lives, Copy, Move, Insert, Diff, Sheet, TestCopy, List, Check };

// One call of zq-levels, its arguments checked.
struct Command {
    CommandKind kind = CommandKind::Show;
    std::string game;            // GAME; copy's SRC, diff's A
    int level = 0;               // LEVEL of show and diff (0: every level), render, testcopy, insert and
                                 // copy's SRC; move's FROM
    std::string secondGame;      // copy's DST, diff's B
    int secondLevel = 0;         // copy's DST LEVEL, move's TO
    std::string text;            // TEXT of import; "-" is standard input
    std::string output;          // -o: export's TEXT, import's and testcopy's OUT, render's and sheet's
                                 // PICTURE; "-" is standard output; empty when not given
    std::string tilesFolder;     // --tiles DIR of render and sheet; empty for the shipped tiles
    bool unlimitedLives = false; // lives on|off
    std::optional<bool> copyLives; // --lives on|off of testcopy; none keeps the game's own lives code
    std::string entry;           // --entry NAME: the game's entry in every disk image, PC64 file or tape
                                 // archive the command reads; empty when not given
};

// What the command line asks for.
struct ParsedCommandLine {
    enum Outcome { Run, ShowHelp, ShowVersion, WrongUsage } outcome = WrongUsage;
    Command command;
    std::string text;   // the help or version text, or what is wrong with the usage
};

// Reads the arguments (the program name first) the way zq-levels takes them. The arguments are the
// bytes the program was given (see ArgumentBytes.h): a file name reaches the command as it was given,
// also when it is not UTF-8.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

} // namespace zq::cli
