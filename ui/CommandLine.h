#pragma once
#include <string>
#include <vector>

namespace zq {

// A game file named on the command line, with the entry of it (a disk image ...) that holds the game,
// or an empty entry.
struct GameFileArgument {
    std::string programFile;
    std::string entry;
    bool operator==(const GameFileArgument&) const = default;
};

// What the editor's command line asks for: `Zq_Edit [--compare OTHER] [[--entry NAME] FILE]...`, `Zq_Edit --help`,
// `Zq_Edit --version`.
struct CommandLine {
    enum class Action { Start, PrintHelp, PrintVersion, Refuse };
    Action action = Action::Start;
    std::string programFile;   // Start: the game file to open instead of ZELMO.PRG, or empty
    std::string entry;         // Start: the entry of FILE (a disk image ...) that holds the game, or empty
    std::string compareFile;   // Start: the game file the first FILE is compared with from the start, or empty
    // Start: the files after the first, in order, each opened in a window of its own.
    std::vector<GameFileArgument> laterFiles;
    std::string error;         // Refuse: what is wrong with the command line
};

// The arguments after the program's name as the bytes the program was given. Called once the
// application object has taken its own options (-platform, -display, ...) out of argc and argv; the
// toolkit's own argument list decodes the bytes, which turns a file name that is not UTF-8 into
// another name.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Reads the arguments after the program's name. --help (or -h) and --version win over anything else
// before "--"; after "--" every argument is a file name. --entry names the entry of the file that
// follows it; one after the last file names the last file's, where that has none. An unknown option,
// or an --entry with no file for it, is refused.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The texts that --help and --version print.
std::string UsageText(const std::string& programName);
std::string VersionText(const std::string& programName);

} // namespace zq
