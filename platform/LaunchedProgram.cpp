/*
 * Starts a program with posix_spawn and afterwards reports how it ended and what it last wrote to
 * its standard error. Start resolves the name through FindProgram, creates a file for the error
 * output and lets SpawnSettings wire it into the child. The returned object keeps the process
 * number and its own descriptor of that file. Ended polls the process without blocking, and
 * LastErrorLines reads the file's tail. Moving hands both over and leaves -1 behind, so the
 * descriptor is closed once.
 */
#include "platform/LaunchedProgram.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace zq {
namespace {

// The search path of a shell whose PATH is not set.
constexpr const char* DefaultSearchPath = "/bin:/usr/bin";
// The most of the standard error that is looked at for its last lines.
constexpr off_t ErrorTailBytes = 16 * 1024;

bool IsExecutableFile(const std::string& path)
{
    // The regular-file test is needed because a folder usually passes the X_OK check too.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The file that takes the program's standard error: in memory, with no name, gone when the last holder
// closes it.
int ErrorOutputFile()
{
    const int fd = ::memfd_create("standard-error", MFD_CLOEXEC);
    // With /dev/null the program still starts; the size stays 0, so LastErrorLines returns
    // nothing.
    return fd >= 0 ? fd : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
}

// The file actions run in the child in the order they are added: the error file must be duplicated
// onto standard error before everything above it is closed, its original descriptor included.
class SpawnSettings {
public:
    SpawnSettings(int errorOutput)
    {
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_adddup2(&actions, errorOutput, STDERR_FILENO);
        // Whatever the editor holds open besides (a lock, a file being saved) stays the editor's.
        ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        ::posix_spawnattr_init(&attributes);
        // Blocked and ignored signals would otherwise survive the exec and be inherited by the
        // program.
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        ::posix_spawnattr_setsigmask(&attributes, &none);
        ::posix_spawnattr_setsigdefault(&attributes, &all);
        // A group of its own: Ctrl+C in the editor's terminal ends the editor, not the game.
        ::posix_spawnattr_setpgroup(&attributes, 0);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    }
    ~SpawnSettings()
    {
        ::posix_spawn_file_actions_destroy(&actions);
        ::posix_spawnattr_destroy(&attributes);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

} // namespace

std::string FindProgram(const std::string& name)
{
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos) {
        struct stat info {};
        // Execute permission is not checked here, so posix_spawn reports the system's reason for a
        // file that cannot be run.
        return ::stat(name.c_str(), &info) == 0 ? name : std::string();
    }
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : DefaultSearchPath;
    for (std::size_t start = 0;;) {
        const std::size_t end = folders.find(':', start);
        // For "/a::/b" the parts are "/a", "" and "/b"; at the last one end is npos, which makes
        // substr take the rest.
        const std::string folder = folders.substr(start, end == std::string::npos ? end : end - start);
        // An empty part of PATH is the current folder.
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        if (IsExecutableFile(candidate))
            return candidate;
        if (end == std::string::npos)
            return {};
        start = end + 1;
    }
}

LaunchedProgram LaunchedProgram::Start(const std::vector<std::string>& arguments)
{
    if (arguments.empty() || arguments.front().empty())
        throw ProgramNotFound(arguments.empty() ? std::string() : arguments.front());
    const std::string program = FindProgram(arguments.front());
    if (program.empty())
        throw ProgramNotFound(arguments.front());
    // These pointers borrow the strings of arguments, which outlive the spawn. The first stays the
    // name as given, even when program is a path found on PATH.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const int errorOutput = ErrorOutputFile();
    if (errorOutput < 0)
        throw Failure(std::strerror(errno));
    pid_t pid = -1;
    int result = 0;
    {
        const SpawnSettings settings(errorOutput);
        result = ::posix_spawn(&pid, program.c_str(), &settings.actions, &settings.attributes, argv.data(), environ);
    }
    // posix_spawn returns the error number itself rather than setting errno.
    if (result != 0) {
        ::close(errorOutput);
        throw Failure(std::strerror(result));
    }
    return LaunchedProgram(pid, errorOutput);
}

LaunchedProgram::LaunchedProgram(LaunchedProgram&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), errorOutput_(std::exchange(other.errorOutput_, -1)), end_(other.end_)
{
}

LaunchedProgram& LaunchedProgram::operator=(LaunchedProgram&& other) noexcept
{
    if (this != &other) {
        LetGoOfErrorOutput();
        pid_ = std::exchange(other.pid_, -1);
        errorOutput_ = std::exchange(other.errorOutput_, -1);
        end_ = other.end_;
    }
    return *this;
}

LaunchedProgram::~LaunchedProgram()
{
    LetGoOfErrorOutput();
}

std::optional<ProgramEnd> LaunchedProgram::Ended()
{
    // A process number must not be waited for again once its end was collected, since the system
    // may reuse it. A moved-from object holds -1, which waitpid would take as any child.
    if (end_ || pid_ < 0)
        return end_;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_)
        return std::nullopt;
    end_ = WIFSIGNALED(status) ? ProgramEnd{true, WTERMSIG(status)} : ProgramEnd{false, WEXITSTATUS(status)};
    return end_;
}

std::vector<std::string> LaunchedProgram::LastErrorLines(std::size_t count) const
{
    struct stat info {};
    if (errorOutput_ < 0 || ::fstat(errorOutput_, &info) != 0 || info.st_size == 0)
        return {};
    const off_t from = info.st_size > ErrorTailBytes ? info.st_size - ErrorTailBytes : 0;
    std::string tail(static_cast<std::size_t>(info.st_size - from), '\0');
    // The program shares this descriptor's file offset, so pread is used: it leaves the offset
    // alone, and the program's next write still lands at the end.
    const ssize_t got = ::pread(errorOutput_, tail.data(), tail.size(), from);
    tail.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    std::vector<std::string> lines;
    std::size_t end = tail.size();
    while (end > 0 && tail[end - 1] == '\n')
        --end;
    // Walks backwards, with end just past the current line. For "a\nb\n" end begins at 3, the
    // newline at 1 gives start 2 and the line "b", then end becomes 1 and "a" follows. Inserting
    // at the front keeps the written order.
    while (end > 0 && lines.size() < count) {
        const std::size_t newline = tail.rfind('\n', end - 1);
        const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
        // The first line of a tail that was cut is only part of one.
        if (start == 0 && from > 0)
            break;
        lines.insert(lines.begin(), tail.substr(start, end - start));
        if (start == 0)
            break;
        end = start - 1;
    }
    return lines;
}

void LaunchedProgram::LetGoOfErrorOutput()
{
    if (errorOutput_ >= 0)
        ::close(errorOutput_);
    errorOutput_ = -1;
}

} // namespace zq
