/*
 * Sorts the arguments into flags, option values and positional arguments in one pass from left to
 * right, knowing nothing of the commands. Read walks the arguments with at_ and passes each option
 * on to ReadValue or ReadShortOptions; ReadValue may move at_ forward to use up the next argument
 * as a value. Trouble is collected, not thrown: value errors go to options_.error and unknown
 * names to unknown_, which Read turns into a message only when no value error stands.
 */
#include "cli/CommandOptions.h"

#include <string_view>

namespace zq::cli {
namespace {

enum class Option { None, Help, Version, Output, Tiles, Lives, Entry };

// Expects the name without its dashes. Short and long names share this one list, so "--o" is
// accepted like "-o".
Option OptionNamed(std::string_view name)
{
    if (name == "?" || name == "h" || name == "help")
        return Option::Help;
    if (name == "v" || name == "version")
        return Option::Version;
    if (name == "o" || name == "output")
        return Option::Output;
    if (name == "tiles")
        return Option::Tiles;
    if (name == "lives")
        return Option::Lives;
    if (name == "entry")
        return Option::Entry;
    return Option::None;
}

// An option added here also needs its own case in ValueOf, whose default is the output.
bool TakesValue(Option option)
{
    return option == Option::Output || option == Option::Tiles || option == Option::Lives ||
           option == Option::Entry;
}

// Good for one Read, as nothing is reset, and the arguments must outlive it because it keeps only
// a reference.
class OptionReader {
public:
    explicit OptionReader(const std::vector<std::string>& arguments)
        : arguments_(arguments)
    {
    }

    CommandOptions Read()
    {
        bool onlyPositional = false;
        // Starts at 1 to pass over the program name.
        for (at_ = 1; at_ < arguments_.size(); ++at_) {
            const std::string& argument = arguments_[at_];
            // A length below 2 covers both "" and "-", and it makes sure that argument[1] exists
            // in the branches below.
            if (onlyPositional || argument.size() < 2 || argument[0] != '-') {
                options_.positional.push_back(argument);
            } else if (argument == "--") {
                onlyPositional = true;
            } else if (argument[1] == '-') {
                // In "--tiles=DIR" the "=" is at 7, so 5 characters are taken: "tiles". Without an
                // "=", npos - 2 is still longer than the argument, and substr takes the rest.
                const std::string name = argument.substr(2, argument.find('=') - 2);
                if (Found(name))
                    ReadValue(name, argument);
            } else {
                ReadShortOptions(argument);
            }
        }
        if (options_.error.empty() && unknown_.size() == 1)
            options_.error = "Unknown option '" + unknown_.front() + "'.";
        if (options_.error.empty() && unknown_.size() > 1) {
            options_.error = "Unknown options: " + unknown_.front();
            for (std::size_t i = 1; i < unknown_.size(); ++i) options_.error += ", " + unknown_[i];
            options_.error += ".";
        }
        return options_;
    }

private:
    // Notes an option by its name; false for a name no option has.
    bool Found(const std::string& name)
    {
        const Option option = OptionNamed(name);
        if (option == Option::None) {
            // Repeats are kept, so a name given twice is listed twice.
            unknown_.push_back(name);
            return false;
        }
        if (option == Option::Help)
            options_.help = true;
        if (option == Option::Version)
            options_.version = true;
        return true;
    }

    // Call it only for an option that TakesValue accepts; anything else would land in the output.
    std::optional<std::string>& ValueOf(Option option)
    {
        switch (option) {
        case Option::Tiles: return options_.tiles;
        case Option::Lives: return options_.lives;
        case Option::Entry: return options_.entry;
        default: return options_.output;
        }
    }

    void SetValue(Option option, std::string value)
    {
        ValueOf(option) = std::move(value);
    }

    // The value of the option named name, found in argument: after its "=", else the next argument.
    void ReadValue(const std::string& name, const std::string& argument)
    {
        const Option option = OptionNamed(name);
        // ReadShortOptions may end on an unknown letter, which Found has already noted.
        if (option == Option::None)
            return;
        // Only the first "=" separates: "--output=a=b" gives "a=b".
        const std::size_t assign = argument.find('=');
        if (!TakesValue(option)) {
            if (assign != std::string::npos)
                options_.error = "Unexpected value after '" + argument.substr(0, assign) + "'.";
        } else if (assign != std::string::npos) {
            SetValue(option, argument.substr(assign + 1));
        } else if (++at_ < arguments_.size()) {
            // Taken whatever it looks like, so "-o -v" names a file "-v" and "-o --" does not end
            // the options.
            SetValue(option, arguments_[at_]);
        } else {
            options_.error = "Missing value after '" + argument + "'.";
        }
    }

    // Short options run together: one letter each, up to the first that takes a value, which takes the
    // rest of the argument (after an "=") if there is any.
    void ReadShortOptions(const std::string& argument)
    {
        // Declared outside the loop because the last letter read is handed to ReadValue
        // afterwards.
        std::string name;
        for (std::size_t pos = 1; pos < argument.size(); ++pos) {
            name = argument.substr(pos, 1);
            if (!Found(name))
                continue;
            const Option option = OptionNamed(name);
            if (TakesValue(option)) {
                // "-vofile" sets version and gives "file" to -o; "-o=file" skips the "=" as well.
                if (pos + 1 < argument.size()) {
                    SetValue(option, argument.substr(argument[pos + 1] == '=' ? pos + 2 : pos + 1));
                    return;
                }
                break;
            }
            // Stops "-h=x" at the h, so that ReadValue reports the unexpected value instead of "="
            // and "x" being read as letters.
            if (pos + 1 < argument.size() && argument[pos + 1] == '=')
                break;
        }
        ReadValue(name, argument);
    }

    const std::vector<std::string>& arguments_;
    std::size_t at_ = 0;
    CommandOptions options_;
    std::vector<std::string> unknown_;
};

} // namespace

CommandOptions ReadCommandOptions(const std::vector<std::string>& arguments)
{
    return OptionReader(arguments).Read();
}

} // namespace zq::cli
