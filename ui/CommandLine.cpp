/*
 * Turns the program's arguments into a CommandLine value and builds the help and version texts.
 * ParseCommandLine first looks for the options that end the matter by themselves, then walks the
 * arguments once from left to right, holding an entry name back until the file it belongs to is
 * known. A refusal comes back as an action with its message in the same value; nothing is printed
 * or opened here.
 */
#include "ui/CommandLine.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zq {

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    // With argc 0, argv + 1 would lie past argv + argc and the range below would be invalid.
    if (argc < 1)
        return {};
    return {argv + 1, argv + argc};
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    // Without a "--" this is the end of the list, so the tests against it below hold for every
    // argument.
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    const auto given = [&](std::initializer_list<const char*> names) {
        return std::any_of(arguments.begin(), optionsEnd, [&](const std::string& argument) {
            return std::any_of(names.begin(), names.end(), [&](const char* name) { return argument == name; });
        });
    };
    CommandLine line;
    // Searched over the whole option part before anything is parsed, so "--bogus --help" prints
    // the help instead of being refused.
    if (given({"--help", "-h"})) {
        line.action = CommandLine::Action::PrintHelp;
        return line;
    }
    if (given({"--version"})) {
        line.action = CommandLine::Action::PrintVersion;
        return line;
    }
    std::vector<GameFileArgument> files;
    std::optional<std::string> pendingEntry;   // given for the file that follows
    const auto refuse = [&line](std::string why) {
        line.action = CommandLine::Action::Refuse;
        line.error = std::move(why);
        return line;
    };
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (argument == optionsEnd)
            continue;
        if (argument < optionsEnd && (*argument == "--entry" || argument->starts_with("--entry="))) {
            // The value must come before "--" or the end. This also keeps the ++argument below
            // from stepping onto the separator or off the list.
            if (*argument == "--entry" && argument + 1 == optionsEnd)
                return refuse("--entry needs a name");
            // Stepping the loop's own iterator consumes the value, so it is not read again as a
            // file. 8 is the length of "--entry=".
            pendingEntry = *argument == "--entry" ? *++argument : argument->substr(8);
            continue;
        }
        if (argument < optionsEnd && (*argument == "--compare" || argument->starts_with("--compare="))) {
            if (*argument == "--compare" && argument + 1 == optionsEnd)
                return refuse("--compare needs a name");
            line.compareFile = *argument == "--compare" ? *++argument : argument->substr(10);
            if (line.compareFile.empty())
                return refuse("--compare needs a name");
            continue;
        }
        // A lone "-" is too short to count as an option and is taken as a file name.
        if (argument < optionsEnd && argument->size() > 1 && argument->front() == '-')
            return refuse("unknown option " + *argument);
        files.push_back({*argument, pendingEntry.value_or(std::string())});
        // An unset pendingEntry means no --entry was given, while a set but empty one comes from
        // "--entry=" and is refused.
        if (pendingEntry && pendingEntry->empty())
            return refuse("--entry needs a name");
        pendingEntry.reset();
    }
    if (pendingEntry) {
        // After the last file: that file's entry, as `Zq_Edit GAME.D64 --entry NAME` reads.
        if (files.empty()) {
            line.entry = *pendingEntry;
            return refuse("--entry names the game's entry in the FILE given");
        }
        if (pendingEntry->empty())
            return refuse("--entry needs a name");
        // "A.D64 --entry X" gives X to A.D64, but "--entry X A.D64 --entry Y" is refused, as A.D64
        // already has X.
        if (!files.back().entry.empty())
            return refuse("--entry names the game's entry in the FILE after it");
        files.back().entry = *pendingEntry;
    }
    // "A.PRG B.PRG C.PRG" opens A.PRG here and leaves B.PRG and C.PRG in laterFiles. With no file
    // the names stay empty and the action stays Start.
    if (!files.empty()) {
        line.programFile = files.front().programFile;
        line.entry = files.front().entry;
        line.laterFiles.assign(files.begin() + 1, files.end());
    }
    return line;
}

std::string UsageText(const std::string& programName)
{
    return "Usage: " + programName + " [--compare OTHER] [[--entry NAME] FILE]...\n"
           "Edits the 32 levels of a Zelmo Quab game file (.prg), also inside a disk image (.d64, .d71,\n"
           ".d81), a PC64 file (.p00), a tape archive (.t64) or any of them gzipped (.gz).\n"
           "\n"
           "  FILE          the game file to open; without it, ZELMO.PRG in the current folder; each\n"
           "                further FILE opens in a window of its own\n"
           "  --entry NAME  the program of the FILE after it that holds the game, by the name the C64\n"
           "                shows\n"
           "  --compare OTHER\n"
           "                starts with the first FILE compared with the game file OTHER, which is\n"
           "                never written\n"
           "  --help        shows this text and exits\n"
           "  --version     shows the version and exits\n"
           "\n"
           "The tiles and the help document are read from the current folder. Start zq-edit to use the\n"
           "shipped files: it starts the editor in a working folder of your own that holds them.\n";
}

std::string VersionText(const std::string& programName)
{
    // ZQ_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
    return programName + " " ZQ_VERSION "\n";
}

} // namespace zq
