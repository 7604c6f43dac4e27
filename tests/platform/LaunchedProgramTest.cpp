// Programs started beside the editor: found as the shell finds them, started without a shell, on their
// own, and their end and last error lines seen without waiting.
#include "platform/LaunchedProgram.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>

#include "tests/platform/FileFixtures.h"

namespace zq::test {
namespace {

// Polls, because Ended answers at once whether or not the program has finished. It is asked again
// for the result, so the answer has to remain available after the first time it is given.
ProgramEnd WaitForEnd(LaunchedProgram& program)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!program.Ended()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the program did not end");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return *program.Ended();
}

void WriteScript(const std::string& path, const std::string& body, mode_t mode = 0755)
{
    const std::string text = "#!/bin/sh\n" + body + "\n";
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    ::chmod(path.c_str(), mode);
}

// PATH for the time of a test.
class SearchPath {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive the change.
    explicit SearchPath(const std::string& path) : old_(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        ::setenv("PATH", path.c_str(), 1);
    }
    ~SearchPath() { ::setenv("PATH", old_.c_str(), 1); }

private:
    std::string old_;
};

// Why a program that is there could not be started.
std::string StartRefusal(const std::string& program)
{
    // ProgramNotFound is caught ahead of Failure, so a missing program answers "not found"
    // whatever its message says.
    try {
        LaunchedProgram::Start({program});
        return "started";
    } catch (const ProgramNotFound&) {
        return "not found";
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(LaunchedProgramTest, TellsHowTheProgramEndedAndTheLastLinesOfItsErrorOutput)
{
    // number is the exit status, or the signal's number when bySignal is set. Standard output is
    // not part of the lines: "out" is expected nowhere. A blank line between others counts, but
    // the one at the very end does not, or the fourth case would give "", "b", "" instead of "a",
    // "", "b". The last script writes nearly 89,000 bytes, so a program must be able to end though
    // nobody reads its errors meanwhile.
    const struct {
        const char* script;
        bool bySignal;
        int number;
        std::vector<std::string> lastLines;   // the last three
    } cases[] = {
        {"exit 0", false, 0, {}},
        {"echo one >&2; echo two >&2; echo three >&2; echo four >&2; exit 3", false, 3, {"two", "three", "four"}},
        {"printf 'no line end' >&2; exit 1", false, 1, {"no line end"}},
        {"echo out; printf 'a\\n\\nb\\n\\n' >&2; kill -TERM $$", true, SIGTERM, {"a", "", "b"}},
        // Only whole lines of the last part of a long error output.
        {"i=0; while [ $i -lt 3000 ]; do echo \"line $i of the error output\" >&2; i=$((i+1)); done; exit 2", false,
         2, {"line 2997 of the error output", "line 2998 of the error output", "line 2999 of the error output"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        LaunchedProgram program = LaunchedProgram::Start({"/bin/sh", "-c", c.script});
        EXPECT_GT(program.Id(), 0);
        const ProgramEnd end = WaitForEnd(program);
        EXPECT_EQ(end.bySignal, c.bySignal);
        EXPECT_EQ(end.number, c.number);
        EXPECT_EQ(end.Failed(), c.bySignal || c.number != 0);
        EXPECT_EQ(program.LastErrorLines(3), c.lastLines);
        program.LetGoOfErrorOutput();
        EXPECT_TRUE(program.LastErrorLines(3).empty());
    }
}

TEST(LaunchedProgramTest, IsFoundAsTheShellFindsItAndRefusedWithItsNameOrTheReason)
{
    TempFolder folder;
    ::mkdir((folder / "bin").c_str(), 0755);
    ::mkdir((folder / "later").c_str(), 0755);
    // The same name stands in both folders, and only the later one has execute bits. The search
    // must go on past the first match.
    WriteScript(folder / "bin/not-executable", "exit 0", 0644);
    WriteScript(folder / "later/not-executable", "exit 7");
    WriteScript(folder / "later/emulator", "exit 5");
    // These bytes are neither a #! line nor an executable format, so the system refuses to run
    // them although the execute bits are set. A shell would try such a file as a script; the
    // refusal expected below shows that no such fallback takes place.
    WriteBytes(folder / "bin/not-a-program", std::vector<std::uint8_t>{1, 2, 3});
    ::chmod((folder / "bin/not-a-program").c_str(), 0755);
    const SearchPath path(folder / "bin" + ":" + folder / "later");

    EXPECT_EQ(FindProgram("emulator"), folder / "later/emulator");
    // A file on PATH that may not be run is passed over, as the shell passes it over.
    EXPECT_EQ(FindProgram("not-executable"), folder / "later/not-executable");
    LaunchedProgram found = LaunchedProgram::Start({"emulator"});
    EXPECT_EQ(WaitForEnd(found).number, 5);

    // A bare name, a full path and an empty name must all be reported as not found, with the name
    // exactly as it was given.
    for (const std::string& name : {std::string("no-such-emulator"), folder / "bin/no-such-emulator", std::string()}) {
        SCOPED_TRACE(name);
        try {
            LaunchedProgram::Start({name, "a file"});
            ADD_FAILURE() << "started";
        } catch (const ProgramNotFound& failure) {
            EXPECT_EQ(failure.Name(), name);
        }
    }
    // A program given by its path that is there but cannot be run (without any execute bit, not even
    // by root).
    EXPECT_EQ(StartRefusal(folder / "bin/not-executable"), "Permission denied");
    EXPECT_EQ(StartRefusal(folder / "bin/not-a-program"), "Exec format error");
}

TEST(LaunchedProgramTest, RunsOnItsOwnWithNoneOfTheEditorsFilesOrSignalSettings)
{
    // Ignored signals, blocked signals and descriptors without close-on-exec all survive an exec,
    // so the program would inherit each of them unless the start resets it.
    TempFolder folder;
    // A descriptor the editor holds open without close-on-exec, and signals it ignores and blocks.
    const int held = ::open((folder / "held").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(held, 0);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ::sigaction(SIGINT, &ignore, &before);
    sigset_t blocked;
    sigset_t previous;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previous);

    const std::string report = folder / "report";
    // "script" becomes $0, the report $1 and the held descriptor's number $2. The report gets one
    // line each for the open descriptors, the blocked mask, the ignored mask, the process group
    // and what standard input gave. The two masks come in the order of /proc/self/status, SigBlk
    // first, and not in that of the grep pattern.
    LaunchedProgram program = LaunchedProgram::Start(
        {"/bin/sh", "-c",
         "for fd in 0 1 2 $2; do [ -e /proc/self/fd/$fd ] && printf '%s ' $fd >> \"$1\"; done; echo >> \"$1\"; "
         "grep -E '^(SigIgn|SigBlk)' /proc/self/status | cut -f2 >> \"$1\"; "
         "ps -o pgid= -p $$ | tr -d ' ' >> \"$1\"; read line; echo \"[$line]\" >> \"$1\"",
         "script", report, std::to_string(held)});
    const pid_t id = program.Id();
    // The report is complete only once the script has ended. The signal settings are put back
    // before any check of it, because a failing ASSERT leaves the test at once and later tests
    // would run with them.
    WaitForEnd(program);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::sigaction(SIGINT, &before, nullptr);
    ::close(held);

    const auto bytes = ReadBytes(report);
    const std::string text(bytes.begin(), bytes.end());
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // Fewer lines would put the indexes below out of range, so this check has to stop the test.
    ASSERT_EQ(lines.size(), 5u) << text;
    // Each descriptor found adds its number and a space, hence the space at the end. If the held
    // one were 7 and had leaked, the line would be "0 1 2 7 ".
    EXPECT_EQ(lines[0], "0 1 2 ") << "open descriptors, of 0, 1, 2 and the one the editor held: " << text;
    // The masks are hexadecimal with signal n at bit n - 1: SIGTERM, 15, is 0x4000 and SIGINT, 2,
    // is 0x2.
    const auto has = [](const std::string& mask, int signal) { return (std::stoull(mask, nullptr, 16) >> (signal - 1)) & 1; };
    EXPECT_FALSE(has(lines[1], SIGTERM)) << "blocked: " << lines[1];
    EXPECT_FALSE(has(lines[2], SIGINT)) << "ignored: " << lines[2];
    EXPECT_EQ(std::stoi(lines[3]), id) << "a process group of its own: " << text;
    EXPECT_EQ(lines[4], "[]") << "standard input reads nothing: " << text;
}

} // namespace
} // namespace zq::test
