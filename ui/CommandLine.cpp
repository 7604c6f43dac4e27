#include "ui/CommandLine.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace zq {

namespace {

// The option with a value that an argument gives, alone or as "--option=value"; none for another.
const char* OptionWithValue(const std::string& argument)
{
    for (const char* option : {"--entry", "--compare"})
        if (argument == option || (argument.starts_with(option) && argument[std::strlen(option)] == '='))
            return option;
    return nullptr;
}

} // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    if (argc < 1)
        return {};
    return {argv + 1, argv + argc};
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    const auto given = [&](std::initializer_list<const char*> names) {
        return std::any_of(arguments.begin(), optionsEnd, [&](const std::string& argument) {
            return std::any_of(names.begin(), names.end(), [&](const char* name) { return argument == name; });
        });
    };
    CommandLine line;
    if (given({"--help", "-h"})) {
        line.action = CommandLine::Action::PrintHelp;
        return line;
    }
    if (given({"--version"})) {
        line.action = CommandLine::Action::PrintVersion;
        return line;
    }
    std::vector<std::string> files;
    bool entryGiven = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (argument == optionsEnd)
            continue;
        // An option with a value: "--entry NAME" or "--entry=NAME".
        const char* const option = argument < optionsEnd ? OptionWithValue(*argument) : nullptr;
        if (option != nullptr) {
            const bool alone = *argument == option;
            if (alone && argument + 1 == optionsEnd) {
                line.action = CommandLine::Action::Refuse;
                line.error = std::string(option) + " needs a name";
                return line;
            }
            const std::string value = alone ? *++argument : argument->substr(std::strlen(option) + 1);
            if (option == std::string_view("--entry")) {
                line.entry = value;
                entryGiven = true;
            } else if (value.empty()) {
                line.action = CommandLine::Action::Refuse;
                line.error = "--compare needs a name";
                return line;
            } else {
                line.compareFile = value;
            }
            continue;
        }
        if (argument < optionsEnd && argument->size() > 1 && argument->front() == '-') {
            line.action = CommandLine::Action::Refuse;
            line.error = "unknown option " + *argument;
            return line;
        }
        files.push_back(*argument);
    }
    if (files.size() > 1) {
        line.action = CommandLine::Action::Refuse;
        line.error = "one game file at most";
        return line;
    }
    if (entryGiven && (files.empty() || line.entry.empty())) {
        line.action = CommandLine::Action::Refuse;
        line.error = files.empty() ? "--entry names the game's entry in the FILE given" : "--entry needs a name";
        return line;
    }
    if (!files.empty())
        line.programFile = files.front();
    return line;
}

std::string UsageText(const std::string& programName)
{
    return "Usage: " + programName + " [--entry NAME] [--compare OTHER] [FILE]\n"
           "Edits the 32 levels of a Zelmo Quab game file (.prg), also inside a disk image (.d64, .d71,\n"
           ".d81), a PC64 file (.p00), a tape archive (.t64) or any of them gzipped (.gz).\n"
           "\n"
           "  FILE          the game file to open; without it, ZELMO.PRG in the current folder\n"
           "  --entry NAME  the program of FILE that holds the game, by the name the C64 shows\n"
           "  --compare OTHER\n"
           "                starts with FILE compared with the game file OTHER, which is never written\n"
           "  --help        shows this text and exits\n"
           "  --version     shows the version and exits\n"
           "\n"
           "The tiles and the help document are read from the current folder. Start zq-edit to use the\n"
           "shipped files: it starts the editor in a working folder of your own that holds them.\n";
}

std::string VersionText(const std::string& programName)
{
    return programName + " " ZQ_VERSION "\n";
}

} // namespace zq
