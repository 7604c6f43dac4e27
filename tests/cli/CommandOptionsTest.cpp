// The options of zq-levels' command line, read by the rules it has always followed.
#include "cli/CommandOptions.h"

#include <gtest/gtest.h>

namespace zq::cli {
namespace {

// Every field is compared for each row, so a row also fixes what must stay unset. In "-voa.png", v
// sets version and o takes the rest of the word, "a.png", as its value; in "-o", "-h" the value is
// "-h" and help stays false.
TEST(ReadCommandOptions, ReadsOptionsInEveryFormTheyMayTake)
{
    // An empty optional means the option was not given, which differs from "--output=", where
    // output is present but holds an empty string.
    const struct {
        std::vector<std::string> arguments;   // after the program name
        bool help;
        bool version;
        std::optional<std::string> output;
        std::optional<std::string> tiles;
        std::vector<std::string> positional;
    } cases[] = {
        {{"show", "G", "1"}, false, false, {}, {}, {"show", "G", "1"}},
        {{"-vh"}, true, true, {}, {}, {}},
        {{"-?"}, true, false, {}, {}, {}},
        {{"--help"}, true, false, {}, {}, {}},
        {{"render", "G", "1", "-o", "a.png"}, false, false, "a.png", {}, {"render", "G", "1"}},
        {{"-oa.png", "sheet"}, false, false, "a.png", {}, {"sheet"}},
        {{"-o=a.png"}, false, false, "a.png", {}, {}},
        {{"-vo", "a.png"}, false, true, "a.png", {}, {}},
        {{"-voa.png"}, false, true, "a.png", {}, {}},
        {{"--output=a.png", "--tiles", "dir"}, false, false, "a.png", "dir", {}},
        {{"--output="}, false, false, "", {}, {}},
        {{"--o", "a.png"}, false, false, "a.png", {}, {}},
        {{"-o", "first", "-o", "last"}, false, false, "last", {}, {}},
        {{"-o", "-h"}, false, false, "-h", {}, {}},                          // a value, not an option
        {{"show", "-", "--", "-h", "--tiles"}, false, false, {}, {}, {"show", "-", "-h", "--tiles"}},
        {{"", "show"}, false, false, {}, {}, {"", "show"}},
    };
    for (const auto& c : cases) {
        // The rows leave out the program name, which the parser expects as the first element and
        // does not return among the positional arguments.
        std::vector<std::string> arguments{"zq-levels"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CommandOptions options = ReadCommandOptions(arguments);
        // All rows share one test and EXPECT_EQ carries on after a failure, so each message has to
        // name its row.
        const std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(options.error, "") << shown;
        EXPECT_EQ(options.help, c.help) << shown;
        EXPECT_EQ(options.version, c.version) << shown;
        EXPECT_EQ(options.output, c.output) << shown;
        EXPECT_EQ(options.tiles, c.tiles) << shown;
        EXPECT_EQ(options.positional, c.positional) << shown;
    }
}

// Unknown options are gathered over all arguments into one message: "--bogus", "-q" gives "bogus,
// q". A missing value is reported with the argument as typed, so "-vo" is named whole.
TEST(ReadCommandOptions, TellsWhatIsWrongWithTheOptions)
{
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"-x"}, "Unknown option 'x'."},
        {{"-xy"}, "Unknown options: x, y."},
        {{"-tiles", "dir"}, "Unknown options: t, i, l, e, s."},   // one dash: letters run together
        {{"--bogus", "-q"}, "Unknown options: bogus, q."},
        {{"-o"}, "Missing value after '-o'."},
        {{"-vo"}, "Missing value after '-vo'."},
        {{"show", "--tiles"}, "Missing value after '--tiles'."},
        {{"--help=3"}, "Unexpected value after '--help'."},
        {{"-h=3"}, "Unexpected value after '-h'."},
        {{"-x", "-o"}, "Missing value after '-o'."},   // a wrong value is told before unknown options
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"zq-levels"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // The whole text is compared, so wording, punctuation and the order of the options are
        // fixed here; the other fields are left unchecked after an error.
        EXPECT_EQ(ReadCommandOptions(arguments).error, c.error) << ::testing::PrintToString(c.arguments);
    }
}

} // namespace
} // namespace zq::cli
