// Outputs that are streams: "-o -" and the names of standard output write into the pipe the program
// was given, a terminal takes text but no picture or game file, and a write that a reader holds up
// stops at the first interruption signal.
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <gtest/gtest.h>

#include "tests/cli/ZqLevelsRunner.h"

namespace zq::test {
namespace {

class ZqLevelsStreamOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        WriteBytes(QString::fromStdString(Path("game.prg")), SampleGame());
        ASSERT_EQ(Run({"export", "game.prg", "-o", "levels.txt"}).exitCode, 0);
    }
    std::string Path(const std::string& name) const { return folder.path().toStdString() + "/" + name; }
    RunResult Run(const std::vector<std::string>& arguments, const RawRunOptions& options = {})
    {
        return RunZqLevelsWithBytes(arguments, folder.path().toStdString(), options);
    }
    std::string FileText(const std::string& name) const { return ReadText(QString::fromStdString(Path(name))); }
    QTemporaryDir folder;
};

TEST_F(ZqLevelsStreamOutputTest, EveryOutputGoesIntoStandardOutputWhenNamedSo)
{
    const struct {
        std::vector<std::string> arguments;   // each with -o NAME after it
        const char* asFile;                   // the same command's output into a file
    } commands[] = {
        {{"export", "game.prg"}, "out.txt"},
        {{"import", "game.prg", "levels.txt"}, "out.prg"},
        {{"render", "game.prg", "3"}, "out.png"},
        {{"sheet", "game.prg"}, "sheet.png"},
        {{"testcopy", "game.prg", "5"}, "test.prg"},
    };
    for (const auto& command : commands) {
        auto toFile = command.arguments;
        toFile.insert(toFile.end(), {"-o", command.asFile});
        ASSERT_EQ(Run(toFile).exitCode, 0);
        const std::string expected = FileText(command.asFile);
        for (const char* name : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
            SCOPED_TRACE(command.arguments[0] + " -o " + name);
            auto arguments = command.arguments;
            arguments.insert(arguments.end(), {"-o", name});
            const RunResult result = Run(arguments);
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_EQ(result.err, "");
            EXPECT_TRUE(result.out == expected) << result.out.size() << " bytes, not " << expected.size();
            EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("-"))));
            // A closed standard output is told as such, whatever its name.
            RawRunOptions closed;
            closed.closeStandardOutput = true;
            const RunResult refused = Run(arguments, closed);
            EXPECT_EQ(refused.exitCode, 1);
            EXPECT_EQ(refused.err, "zq-levels: standard output: closed\n");
        }
    }
}

TEST_F(ZqLevelsStreamOutputTest, ATerminalTakesTextButNoPictureOrGameFile)
{
    int controller = -1;
    int terminal = -1;
    char name[256] = {};
    ASSERT_EQ(::openpty(&controller, &terminal, name, nullptr, nullptr), 0);
    const std::string terminalName = name;
    const struct {
        std::vector<std::string> arguments;
        const char* refusal;   // empty: written
    } cases[] = {
        {{"export", "game.prg", "-o", terminalName}, ""},
        {{"render", "game.prg", "1", "-o", terminalName}, "a picture"},
        {{"sheet", "game.prg", "-o", terminalName}, "a picture"},
        {{"import", "game.prg", "levels.txt", "-o", terminalName}, "a game file"},
        {{"testcopy", "game.prg", "2", "-o", terminalName}, "a game file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const RunResult result = Run(c.arguments);
        if (*c.refusal) {
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.err, "zq-levels: " + terminalName + ": a terminal; " + c.refusal +
                                      " is not written to one (give -o FILE, or send it into a pipe)\n");
        } else {
            EXPECT_EQ(result.exitCode, 0) << result.err;
        }
    }
    ::close(terminal);
    ::close(controller);
    EXPECT_TRUE(ReadBytes(QString::fromStdString(Path("game.prg"))) == SampleGame());
}

TEST_F(ZqLevelsStreamOutputTest, TheFirstSignalStopsAWriteThatAReaderHoldsUp)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        ::unlink(Path("fifo").c_str());
        ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
        // A reader that never reads, with the smallest pipe: the picture does not fit.
        const int reader = ::open(Path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
        ::fcntl(reader, F_SETPIPE_SZ, 4096);
        const pid_t writer = StartZqLevels({"sheet", "game.prg", "-o", "fifo"}, folder.path().toStdString());
        // Until the pipe is full the writer is still at work.
        for (int waited = 0; waited < 600; ++waited) {
            int held = 0;
            ::ioctl(reader, FIONREAD, &held);
            if (held >= 4096)
                break;
            ::usleep(50'000);
        }
        ::kill(writer, signal);
        // Not a measure of speed: a write that the signal did not stop would not end at all.
        int status = 0;
        for (int waited = 0; waited < 400 && ::waitpid(writer, &status, WNOHANG) == 0; ++waited)
            ::usleep(50'000);
        if (::waitpid(writer, &status, WNOHANG) == 0) {
            ADD_FAILURE() << "still writing after the signal";
            ::kill(writer, SIGKILL);
            ::waitpid(writer, &status, 0);
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        ::close(reader);
    }
}

} // namespace
} // namespace zq::test
