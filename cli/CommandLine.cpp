/*
 * Turns the raw arguments into a checked Command, or into the text to print instead of running
 * one. ParseCommandLine has ReadCommandOptions separate the options from the positional arguments,
 * answers a reading error, help or version at once, and otherwise calls BuildCommand. BuildCommand
 * finds the command's row in the Commands table, holds the argument count and the options against
 * it, and only then fills the fields. A failed check throws UsageError, which ParseCommandLine
 * catches and turns into the result's text.
 */
#include "cli/CommandLine.h"

#include <charconv>
#include <optional>

#include "cli/CommandOptions.h"
#include "level/MessageText.h"
#include "level/LevelSet.h"

namespace zq::cli {
namespace {

// The middle of the help text. It has no newline at its end because ParseCommandLine adds the
// blank line before OptionsHelp. The level numbers are spelled out here, while LevelNumberRefusal
// takes its limit from LevelCount.
const char* const Description =
    "Shows, exports, imports, renders, copies, moves, inserts and compares the 32 levels of a Zelmo Quab\n"
    "game file, switches its unlimited-lives patch and makes the copy that the editor's test play\n"
    "starts. Files are written with the editor's safe save.\n"
    "\n"
    "Commands:\n"
    "  show GAME [LEVEL]                    every level (or one, 1 to 32) as text\n"
    "  export GAME [-o TEXT]                the text form of all levels (standard output without -o)\n"
    "  import GAME TEXT [-o OUT]            puts the levels of TEXT (- for standard input) into GAME,\n"
    "                                       or into a copy of GAME named OUT\n"
    "  render GAME LEVEL -o PICTURE.png [--tiles DIR]\n"
    "                                       the playfield picture of a level\n"
    "  lives GAME on|off                    switches the unlimited-lives patch of GAME\n"
    "  copy SRC LEVEL DST LEVEL             puts a level of SRC over a level of DST (the same file or\n"
    "                                       another); the outer columns under the walls stay DST's\n"
    "  move GAME FROM TO                    moves level FROM to place TO; the levels between shift\n"
    "  insert GAME LEVEL                    puts an empty level into place LEVEL; that level and those\n"
    "                                       after it move one place later, the last drops off\n"
    "  diff A B [LEVEL]                     the levels that differ (or only LEVEL), side by side;\n"
    "                                       exit status 0 the same, 1 different, 2 trouble\n"
    "  sheet GAME -o PICTURE.png [--tiles DIR]\n"
    "                                       all 32 levels in one picture, numbered and named\n"
    "  list IMAGE                           the programs in a disk image, PC64 file or tape archive:\n"
    "                                       size in blocks and name\n"
    "  check GAME                           whether GAME looks like the game, and each level's bricks;\n"
    "                                       exit status 0 it does, 1 it does not, 2 trouble\n"
    "  testcopy GAME LEVEL -o OUT [--lives on|off]\n"
    "                                       the copy of GAME that the editor's test play starts:\n"
    "                                       LEVEL played first, then the levels after it, then those\n"
    "                                       before; --lives sets the lives code (the game's own\n"
    "                                       without it)\n"
    "\n"
    "GAME may be a program file or a disk image (.d64, .d71, .d81), a PC64 file (.p00) or a tape\n"
    "archive (.t64) holding it, each also gzipped (.gz). In an image the game is the one program of at\n"
    "least 12,288 bytes; --entry NAME names it where there are more, as 'list' shows the name. What is\n"
    "written goes back into the image; a .t64 is only read.\n"
    "\n"
    "Exit status: 0 success, 1 failure, 2 wrong usage (diff and check: 2 for any trouble).";

// The end of the help text, so it brings its own last newline. It is written by hand: a new row in
// Commands or a new name in OptionNamed does not show up here by itself.
const char* const OptionsHelp =
    "Options:\n"
    "  -?, -h, --help       Displays help on commandline options.\n"
    "  -v, --version        Displays version information.\n"
    "  -o, --output <FILE>  The file to write.\n"
    "  --tiles <DIR>        render and sheet: the folder of the seven tile bitmaps.\n"
    "  --lives <on|off>     testcopy: the copy's lives code, on (unlimited lives) or\n"
    "                       off.\n"
    "  --entry <NAME>       The game's entry in a disk image, PC64 file or tape\n"
    "                       archive.\n"
    "\n"
    "Arguments:\n"
    "  command              show, export, import, render, lives, copy, move, insert,\n"
    "                       diff, sheet, testcopy, list or check.\n"
    "  arguments            The command's arguments.\n";

// What BuildCommand holds a command line against before it looks at the values of the arguments.
struct CommandSyntax {
    const char* name;
    CommandKind kind;
    int leastArguments;   // after the command name
    int mostArguments;
    bool takesOutput;
    // Null for a command that runs without -o, whether it may take one (export) or not (show).
    const char* neededOutput;   // what -o names where the command needs it
    bool takesTiles;
    bool takesLives;
    // Rows that leave this value out accept --entry; list gives it as false.
    bool takesEntry = true;
};

// The values stand in the order of CommandSyntax's fields. The least count guards the indexes
// BuildCommand reads: it must be 1 or more in each row, because arguments[0] is read for every
// command, and copy needs its 4 because arguments[3] is read.
constexpr CommandSyntax Commands[] = {
    {"show", CommandKind::Show, 1, 2, false, nullptr, false, false},
    {"export", CommandKind::Export, 1, 1, true, nullptr, false, false},
    {"import", CommandKind::Import, 2, 2, true, nullptr, false, false},
    {"render", CommandKind::Render, 2, 2, true, "PICTURE.png", true, false},
    {"lives", CommandKind::Lives, 2, 2, false, nullptr, false, false},
    {"copy", CommandKind::Copy, 4, 4, false, nullptr, false, false},
    {"move", CommandKind::Move, 3, 3, false, nullptr, false, false},
    {"insert", CommandKind::Insert, 2, 2, false, nullptr, false, false},
    {"diff", CommandKind::Diff, 2, 3, false, nullptr, false, false},
    {"sheet", CommandKind::Sheet, 1, 1, true, "PICTURE.png", true, false},
    {"testcopy", CommandKind::TestCopy, 2, 2, true, "OUT", false, true},
    {"list", CommandKind::List, 1, 1, false, nullptr, false, false, false},
    {"check", CommandKind::Check, 1, 1, false, nullptr, false, false},
};

// Carries a finished message from any check under BuildCommand up to ParseCommandLine. It does not
// derive from std::exception, so a handler for that type would not catch it.
class UsageError {
public:
    // Inside the initializer's parentheses, what is the parameter, which hides the member of the
    // same name.
    explicit UsageError(std::string what) : what(std::move(what)) {}
    std::string what;
};

// An argument as a usage message shows it.
std::string Shown(const std::string& argument)
{
    // The arguments are undecoded bytes, so the refusals quote them through here instead of
    // pasting them in.
    return Printable(argument, FileNameLength);
}

// Shared by ParseLevelNumber and by ParseCommandLine, which needs the same words for an argument
// such as -1 that was read as an option.
std::string LevelNumberRefusal(const std::string& text)
{
    return "LEVEL must be a number from 1 to " + std::to_string(LevelCount) + ", not '" + Shown(text) + "'";
}

bool IsDigit(char c)
{
    // A plain comparison does not depend on the locale, and it takes bytes above 127 without the
    // cast that std::isdigit would need.
    return c >= '0' && c <= '9';
}

// Takes digits only, so "-1", "+5", " 5" and "5x" are refused. Leading zeros pass: "007" gives 7.
int ParseLevelNumber(const std::string& text)
{
    // The loop does not run for an empty text, which would otherwise pass as a number.
    bool isNumber = !text.empty();
    for (const char c : text)
        isNumber = isNumber && IsDigit(c);
    int level = 0;
    // Only digits are left here, so from_chars reads the whole text and its end pointer needs no
    // look. What can still fail is a number too large for int, such as 99999999999.
    if (isNumber)
        isNumber = std::from_chars(text.data(), text.data() + text.size(), level).ec == std::errc();
    // The text "0" is a number and falls to the range check. It must not get through, because a
    // level of 0 in Command means every level to show and diff.
    if (!isNumber || level < 1 || level > LevelCount)
        throw UsageError(LevelNumberRefusal(text));
    return level;
}

// The value of lives and of --lives.
bool ParseOnOff(const std::string& text, const char* what)
{
    // The match is exact: "ON", "1" and an empty text are refused.
    if (text != "on" && text != "off")
        throw UsageError(std::string(what) + ": say on or off, not '" + Shown(text) + "'");
    return text == "on";
}

// A file argument; an empty one names no file.
std::string FileArgument(const std::string& argument, const char* what)
{
    // Only the empty name is refused here. A missing or unreadable file is left for the command to
    // find, and "-" passes like any other name.
    if (argument.empty())
        throw UsageError(std::string(what) + " needs a file name, not ''");
    return argument;
}

// The checks run in a fixed order (command name, argument count, options, values) and the first to
// fail is the one told. "render GAME 99" without -o is therefore answered with the missing -o, not
// with the level.
Command BuildCommand(const std::vector<std::string>& positional, const CommandOptions& options)
{
    if (positional.empty())
        throw UsageError("no command given");
    const std::string& name = positional.front();
    const CommandSyntax* syntax = nullptr;
    // The names in the table differ from each other, so running on after a match changes nothing.
    for (const auto& candidate : Commands)
        if (name == candidate.name)
            syntax = &candidate;
    if (!syntax)
        throw UsageError("unknown command '" + Shown(name) + "'");
    // The table counts arguments after the command name, so the name is dropped here and
    // arguments[0] is the game.
    const std::vector<std::string> arguments(positional.begin() + 1, positional.end());
    const int argumentCount = static_cast<int>(arguments.size());
    if (argumentCount < syntax->leastArguments)
        throw UsageError(std::string(syntax->name) + ": missing arguments");
    if (argumentCount > syntax->mostArguments)
        throw UsageError(std::string(syntax->name) + ": too many arguments");
    if (options.output && !syntax->takesOutput)
        throw UsageError(std::string(syntax->name) + " takes no -o");
    // An empty -o counts as given: it passes this check and gets its own message from the next
    // one.
    if (!options.output && syntax->neededOutput != nullptr)
        throw UsageError(std::string(syntax->name) + " needs -o " + syntax->neededOutput);
    // Command::output uses the empty string for "not given". If an empty -o got through, import
    // would take it as no -o and write into GAME itself.
    if (options.output && options.output->empty())
        throw UsageError("-o needs a file name");
    if (options.tiles && !syntax->takesTiles)
        throw UsageError(std::string(syntax->name) + " takes no --tiles");
    // An empty folder would likewise be taken for no --tiles, which stands for the shipped tiles.
    if (options.tiles && options.tiles->empty())
        throw UsageError("--tiles needs a folder");
    if (options.lives && !syntax->takesLives)
        throw UsageError(std::string(syntax->name) + " takes no --lives");
    if (options.entry && !syntax->takesEntry)
        throw UsageError(std::string(syntax->name) + " takes no --entry");
    // The same holds for --entry, where an empty name in Command means that none was given.
    if (options.entry && options.entry->empty())
        throw UsageError("--entry needs a name");

    // The argument count is settled from here on, so only an argument beyond the row's least count
    // needs a test of argumentCount before it is read.
    Command command;
    command.kind = syntax->kind;
    command.game = FileArgument(arguments[0], syntax->name);
    command.output = options.output.value_or(std::string());
    command.tilesFolder = options.tiles.value_or(std::string());
    command.entry = options.entry.value_or(std::string());
    // Without --lives copyLives stays unset, which TestCopy reads as keeping the game's own
    // setting; false would switch unlimited lives off.
    if (options.lives)
        command.copyLives = ParseOnOff(*options.lives, "--lives");
    // Each CommandKind is listed and there is no default, so a compiler that warns about unhandled
    // enumerators points here when a kind is added.
    switch (syntax->kind) {
    case CommandKind::Show:
        if (argumentCount == 2)
            command.level = ParseLevelNumber(arguments[1]);
        break;
    case CommandKind::Render:
    case CommandKind::Insert:
    case CommandKind::TestCopy:
        command.level = ParseLevelNumber(arguments[1]);
        break;
    case CommandKind::Import:
        command.text = FileArgument(arguments[1], syntax->name);
        break;
    case CommandKind::Lives:
        command.unlimitedLives = ParseOnOff(arguments[1], "lives");
        break;
    // "copy A 3 B 7" gives game A, level 3, secondGame B and secondLevel 7.
    case CommandKind::Copy:
        command.level = ParseLevelNumber(arguments[1]);
        command.secondGame = FileArgument(arguments[2], syntax->name);
        command.secondLevel = ParseLevelNumber(arguments[3]);
        break;
    // Both numbers are places in the one game, so secondGame stays empty.
    case CommandKind::Move:
        command.level = ParseLevelNumber(arguments[1]);
        command.secondLevel = ParseLevelNumber(arguments[2]);
        break;
    case CommandKind::Diff:
        command.secondGame = FileArgument(arguments[1], syntax->name);
        if (argumentCount == 3)
            command.level = ParseLevelNumber(arguments[2]);
        break;
    // These take the game as their only argument, and it is already filled in.
    case CommandKind::Export:
    case CommandKind::Sheet:
    case CommandKind::List:
    case CommandKind::Check:
        break;
    }
    return command;
}

} // namespace

// Wrong usage comes back as a result, not as an exception. A reading error goes before help, help
// before version, and both before the command is looked at: "-h nonsense" shows the help, while
// "-h" beside an unknown option is refused.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    const CommandOptions options = ReadCommandOptions(arguments);
    // The outcome starts as WrongUsage, so a return that sets only the text reports a refusal.
    ParsedCommandLine parsed;
    if (!options.error.empty()) {
        // For "show GAME -1" this is first "Unknown option '1'."; the loop then replaces it with
        // the level refusal naming -1. Where several arguments look like that, the last is named.
        parsed.text = Shown(options.error);
        // "-1" reads as an option; meant as a level, it is told as a level.
        for (std::size_t i = 1; i < arguments.size(); ++i)
            if (arguments[i].size() > 1 && arguments[i][0] == '-' && IsDigit(arguments[i][1]))
                parsed.text = LevelNumberRefusal(arguments[i]);
        return parsed;
    }
    if (options.help) {
        parsed.outcome = ParsedCommandLine::ShowHelp;
        parsed.text = "Usage: " + (arguments.empty() ? std::string() : arguments.front()) +
                      " [options] command [arguments...]\n" + Description + "\n\n" + OptionsHelp;
        return parsed;
    }
    if (options.version) {
        parsed.outcome = ParsedCommandLine::ShowVersion;
        parsed.text = std::string("zq-levels ") + ZQ_VERSION + "\n";
        return parsed;
    }
    try {
        parsed.command = BuildCommand(options.positional, options);
        // Reached only when BuildCommand has returned. After a throw the outcome is still
        // WrongUsage and the command keeps its defaults.
        parsed.outcome = ParsedCommandLine::Run;
    } catch (const UsageError& error) {
        parsed.text = error.what;
    }
    return parsed;
}

} // namespace zq::cli
