/*
 * Starts the built zq-levels as a child process in a chosen folder, collects its exit status and
 * output, and reads and writes the files that tests prepare and compare. RunZqLevels goes through
 * QProcess, while RunZqLevelsWithBytes and StartZqLevels fork and exec themselves, so that
 * arguments reach the program byte for byte. The first two return after the program has ended;
 * StartZqLevels returns at once and leaves its caller to wait for the process. A child that cannot
 * be set up ends with 99, 125, 126 or 127, which a test sees as an ordinary exit code.
 */
#include "tests/cli/ZqLevelsRunner.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>

#include "level/LevelDocument.h"
#include "level/ProgramFile.h"

namespace zq::test {

namespace {

// The argument vector of zq-levels for execv: the program, the arguments, a null pointer.
class ProgramArguments {
public:
    // All strings are in place before the first pointer is taken, since growing strings_ could
    // move their characters. The pointers refer into this very object, so it must outlive their
    // use and a copy of it would still point at the original. Both callers build it before fork,
    // which leaves the child nothing to allocate.
    explicit ProgramArguments(const std::vector<std::string>& arguments) : strings_{ZQ_LEVELS_EXE}
    {
        strings_.insert(strings_.end(), arguments.begin(), arguments.end());
        for (auto& argument : strings_)
            pointers_.push_back(argument.data());
        pointers_.push_back(nullptr);
    }
    char* const* Get() { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

} // namespace

RunResult RunZqLevels(const QStringList& arguments, const QString& folder, const std::string& input, RunAs as)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Only root may change to another user, so for everyone else the option changes nothing and
    // the program runs as the current user.
    if (as == RunAs::Unprivileged && ::geteuid() == 0) {
        process.setChildProcessModifier([] {
            // Runs in the child before the program starts. The group goes first: once the user is
            // no longer root, setgid would be refused.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
        });
    }
    process.start(QStringLiteral(ZQ_LEVELS_EXE), arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("zq-levels did not start");
    process.write(input.data(), static_cast<qint64>(input.size()));
    // Closes the channel after the buffered input has been written, so the program sees the end of
    // its input instead of waiting for more.
    process.closeWriteChannel();
    // The limit is 60 seconds. On the throw the QProcess is destroyed, which kills the program.
    if (!process.waitForFinished(60000))
        throw std::runtime_error("zq-levels did not finish");
    RunResult result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

RunResult RunZqLevelsWithBytes(const std::vector<std::string>& arguments, const std::string& folder,
                               const RawRunOptions& options)
{
    // Close-on-exec keeps the pipe ends from staying open in the program. If it held the write end
    // of its own input, it would never see that input end. The copies that dup2 makes on 0, 1 and
    // 2 lack the flag and survive.
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipes");
    ProgramArguments argv(arguments);
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // Both files are opened before the chdir below, so a relative path counts from the test's
        // own directory, not from folder.
        if (!options.inputFile.empty()) {
            const int file = ::open(options.inputFile.c_str(), O_RDONLY);
            if (file < 0 || ::dup2(file, 0) < 0)
                ::_exit(125);
        }
        if (!options.outputFile.empty()) {
            // O_CREAT is added here, so outputFlags need hold just the access mode and extras;
            // without O_TRUNC an existing file keeps its content.
            const int file = ::open(options.outputFile.c_str(), options.outputFlags | O_CREAT, 0644);
            if (file < 0 || ::dup2(file, 1) < 0)
                ::_exit(125);
        }
        // The closes come after the files are put in place, so a close option wins over a file
        // given for the same stream.
        if (options.closeStandardInput)
            ::close(0);
        if (options.closeStandardOutput)
            ::close(1);
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        ::execv(argv.Get()[0], argv.Get());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The input may be larger than a pipe holds: write it while reading the answers.
    std::string_view input = options.input;
    int inFd = in[1];
    // Without input the write end is closed at once, and a program that reads the pipe finds its
    // end immediately.
    if (input.empty()) {
        ::close(inFd);
        inFd = -1;
    }
    RunResult result;
    // poll skips entries with a negative descriptor, so setting one to -1 takes that stream out of
    // the loop.
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
    // A program may end without reading its input, and writing to it would then kill the test with
    // SIGPIPE. Set after the fork, because an ignored signal stays ignored across exec and would
    // change how zq-levels behaves.
    const auto ignoredPipe = std::signal(SIGPIPE, SIG_IGN);
    // Goes on until both outputs have reached their end, whether or not the input was used up.
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        ::poll(fds, 3, -1);
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents)
                continue;
            char block[4096];
            const ssize_t got = ::read(fds[i].fd, block, sizeof block);
            if (got <= 0) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
            } else {
                (i == 0 ? result.out : result.err).append(block, static_cast<std::size_t>(got));
            }
        }
        if (fds[2].fd >= 0 && fds[2].revents) {
            const ssize_t put = ::write(fds[2].fd, input.data(), input.size());
            if (put > 0)
                input.remove_prefix(static_cast<std::size_t>(put));
            if (put <= 0 || input.empty()) {
                ::close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
    }
    // Still open when the program closed its outputs before taking all the input.
    if (fds[2].fd >= 0)
        ::close(fds[2].fd);
    std::signal(SIGPIPE, ignoredPipe);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

pid_t StartZqLevels(const std::vector<std::string>& arguments, const std::string& folder)
{
    ProgramArguments argv(arguments);
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        // With /dev/null on all three streams nobody has to read from this run, and it cannot be
        // held up by a full pipe.
        const int null = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd < 3; ++fd)
            ::dup2(null, fd);
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        ::execv(argv.Get()[0], argv.Get());
        ::_exit(127);
    }
    // The caller must wait for this process once, or it remains as a zombie until the test program
    // ends.
    return child;
}

int WaitForZqLevels(pid_t process)
{
    int status = 0;
    ::waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::uint8_t> ReadBytes(const QString& path)
{
    std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.toStdString());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    // Truncating keeps an existing file's inode and mode and replaces its content.
    std::ofstream file(QFile::encodeName(path).toStdString(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The flush brings out errors that buffering would hide until the destructor; a failed open is
    // caught here too, as the stream is already in a failed state.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

std::string ReadText(const QString& path)
{
    const auto bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

void WriteText(const QString& path, const std::string& text)
{
    WriteBytes(path, {text.begin(), text.end()});
}

std::vector<std::uint8_t> SampleGame()
{
    return ReadBytes(QStringLiteral(ZQ_DATA_DIR "/ZELMO.PRG"));
}

std::vector<std::uint8_t> EditorLoadAndSave(const QString& path)
{
    LevelDocument document;
    LoadProgramFile(document, QFile::encodeName(path).toStdString());
    // Saved beside the original under another name, so the game file at path stays as it was; the
    // extra file is removed once read.
    const QString saved = path + QStringLiteral(".editor-saved");
    SaveProgramFile(document, QFile::encodeName(saved).toStdString());
    auto bytes = ReadBytes(saved);
    QFile::remove(saved);
    return bytes;
}

// QTemporaryDir makes its folder for the owner alone, so another user needs 0755 to reach the file
// in it. Mode 0444 does not hold back root, hence RunAs::Unprivileged.
void MakeReadOnly(const QTemporaryDir& folder, const QString& path)
{
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    ::chmod(QFile::encodeName(path).constData(), 0444);
}

} // namespace zq::test
