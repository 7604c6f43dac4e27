#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zq::cli {

// The options and positional arguments of a command line, read by the rules zq-levels has always
// followed: -?, -h and --help; -v and --version; -o and --output with a FILE; --tiles with a DIR;
// --lives with on or off; --entry with a NAME.
// Short options may be run together (-vh) and take their value joined (-oFILE, -o=FILE) or as the next
// argument; long ones as --name=VALUE or --name VALUE. Options may follow the positional arguments;
// "--" makes every later argument positional, and "-" alone is positional. The last value of an option
// given twice counts.
struct CommandOptions {
    bool help = false;
    bool version = false;
    std::optional<std::string> output;
    std::optional<std::string> tiles;
    std::optional<std::string> lives;
    std::optional<std::string> entry;
    std::vector<std::string> positional;
    // What is wrong, as "Unknown option 'x'.", "Unknown options: x, y.", "Missing value after '-o'." or
    // "Unexpected value after '--help'."; empty when nothing is.
    std::string error;
};

// Reads the arguments, the program name first.
CommandOptions ReadCommandOptions(const std::vector<std::string>& arguments);

} // namespace zq::cli
