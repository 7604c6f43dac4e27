// The words of the emulator's command: split by the shell's quoting with nothing expanded, and the
// copy's path put in as one argument.
#include "platform/CommandWords.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace zq::test {
namespace {

using Words = std::vector<std::string>;

// In the table the C++ escapes are undone before the splitter sees a line, so "\\\n" is one
// backslash followed by a newline. That pair vanishes outside quotes and inside double quotes,
// giving "onetwo" and "threefour", but stays in single quotes. Inside double quotes a backslash is
// dropped only before \, ", $, ` and a newline, so \n and \a keep theirs.
TEST(CommandWordsTest, SplitsAsTheShellQuotesAndExpandsNothing)
{
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {"x64sc -autostartprgmode 1 -autostart %f", {"x64sc", "-autostartprgmode", "1", "-autostart", "%f"}},
        {"  a \t b\n c  ", {"a", "b", "c"}},
        {"", {}},
        {" \t\n", {}},
        {"'/opt/my emulator/x64sc' -x", {"/opt/my emulator/x64sc", "-x"}},
        {"'a \"b\" \\c $HOME'", {"a \"b\" \\c $HOME"}},
        {"\"a 'b' \\\\ \\\" \\$ \\` \\n \\a\"", {"a 'b' \\ \" $ ` \\n \\a"}},
        {"a\\ b \\'c\\' \\\"d\\\" \\\\e \\$f", {"a b", "'c'", "\"d\"", "\\e", "$f"}},
        {"one\\\ntwo \"three\\\nfour\" 'five\\\nsix'", {"onetwo", "threefour", "five\\\nsix"}},
        {"'' \"\" x''y \"\"''", {"", "", "xy", ""}},
        {"pre'quoted part'\"and more\"post", {"prequoted partand morepost"}},
        {"$HOME ~ *.prg `date` $(id) a;b c|d e&&f >g <h #i", {"$HOME", "~", "*.prg", "`date`", "$(id)", "a;b",
                                                               "c|d", "e&&f", ">g", "<h", "#i"}},
        {"'it'\\''s'", {"it's"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("line [") + c.line + "]");
        EXPECT_EQ(SplitCommandWords(c.line), c.words);
    }
}

// In the third line the last quote is escaped, so it does not close the string. In the fourth, ''
// is already a complete empty word and the error must name the later double quote.
TEST(CommandWordsTest, AnUnfinishedQuoteOrBackslashIsRefusedWithWhatIsWrong)
{
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"x64sc 'my game", "an opening ' has no closing '"},
        {"x64sc \"my game", "an opening \" has no closing \""},
        {"x64sc \"my game\\\"", "an opening \" has no closing \""},
        {"x64sc '' \"", "an opening \" has no closing \""},
        {"x64sc a\\", "the command ends in a \\ with nothing after it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            SplitCommandWords(c.line);
            ADD_FAILURE() << "not refused";
        } catch (const CommandWordsError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(CommandWordsTest, ThePathBecomesOneArgumentWhereverPercentFStands)
{
    // The path holds quotes, a dollar, a newline and a %f of its own: it must go in after the
    // splitting and must not be scanned again.
    const std::string path = "/run/user/1000/zq-edit/my \"game\" $HOME `x`\n'n'%f-test-1-1.prg";
    const struct {
        // A line without %f gets the path as its last argument. %% gives a plain percent sign and
        // does not count as a place for the path, so "emu 50%%" still has it appended. Reading
        // goes from left to right: %%%f is % and then the path.
        const char* line;
        Words arguments;
    } cases[] = {
        {"x64sc -autostartprgmode 1 -autostart %f", {"x64sc", "-autostartprgmode", "1", "-autostart", path}},
        {"x64sc", {"x64sc", path}},
        {"x64sc -autostart", {"x64sc", "-autostart", path}},
        {"emu --file=%f --again='%f'", {"emu", "--file=" + path, "--again=" + path}},
        {"emu \"%f\" '%%f' 100%% %d %", {"emu", path, "%f", "100%", "%d", "%"}},
        {"emu 50%%", {"emu", "50%", path}},
        {"emu %%%f", {"emu", "%" + path}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("line [") + c.line + "]");
        EXPECT_EQ(CommandArgumentsFor(c.line, path), c.arguments);
    }
    // A line without words is refused, since otherwise the path itself would be taken for the
    // program.
    for (const char* empty : {"", "  ", "\n"}) {
        EXPECT_THROW(CommandArgumentsFor(empty, path), CommandWordsError);
    }
    EXPECT_THROW(CommandArgumentsFor("x64sc '%f", path), CommandWordsError);
}

// The words /bin/sh reads from a line, each ended by a zero byte.
std::string WordsAsShellReadsThem(const std::string& line)
{
    // printf repeats its format for each argument. A zero byte cannot occur inside an argument, so
    // even a word with a newline has a clear end.
    const std::string script = "printf '%s\\0' " + line;
    // popen already runs a shell. Joining the script into one word carries it through that shell
    // unchanged, so that only the inner one splits the line.
    FILE* shell = ::popen(("/bin/sh -c " + JoinCommandWords({script})).c_str(), "r");
    std::string out;
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, shell)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(::pclose(shell), 0);
    return out;
}

TEST(CommandWordsTest, JoinedWordsReadBackAsTheSameWordsHereAndInTheShell)
{
    const Words words = {"/opt/vice/bin/x64sc", "plain-word_1.2:3=4@5+6,7%f", "with space", "it's", "",
                         "\"dq\"", "$HOME", "`date`", "a\\b", "tab\there", "new\nline", "~", "*", "#x", "a;b|c&d"};
    const std::string line = JoinCommandWords(words);
    EXPECT_EQ(SplitCommandWords(line), words) << line;
    std::string zeroEnded;
    for (const std::string& word : words)
        zeroEnded += word + '\0';
    EXPECT_EQ(WordsAsShellReadsThem(line), zeroEnded) << line;
    EXPECT_EQ(JoinCommandWords({"x64sc", "-autostartprgmode", "1", "-autostart", "%f"}),
              "x64sc -autostartprgmode 1 -autostart %f");
}

} // namespace
} // namespace zq::test
