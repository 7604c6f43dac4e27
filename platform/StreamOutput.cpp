#include "platform/StreamOutput.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/BinaryFile.h"
#include "platform/SaveInterruption.h"

namespace zq {
namespace {

// The descriptor number that a name of the program's own descriptors gives ("/dev/fd/1",
// "/proc/self/fd/1", "/proc/PID/fd/1" with the program's own PID), or -1.
int DescriptorOfName(const std::string& path)
{
    for (const std::string& folder : {std::string("/dev/fd/"), std::string("/proc/self/fd/"),
                                      "/proc/" + std::to_string(::getpid()) + "/fd/"}) {
        if (!path.starts_with(folder))
            continue;
        const std::string number = path.substr(folder.size());
        if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        return std::stoi(number);
    }
    return -1;
}

// The program's descriptor that path names through its symbolic links ("/dev/stdout" is a link to
// "/proc/self/fd/1"), or -1. The links of the descriptor folders themselves name no file ("pipe:[N]"):
// the name is recognised before they are followed.
int OwnDescriptorNamedBy(const std::string& path)
{
    constexpr int MaxLinkHops = 40;
    std::string current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        if (const int fd = DescriptorOfName(current); fd >= 0)
            return fd;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0)
            return -1;
        const std::string link(target, static_cast<std::size_t>(length));
        const auto slash = current.rfind('/');
        current = link.starts_with('/') || slash == std::string::npos ? link : current.substr(0, slash + 1) + link;
    }
    return -1;
}

bool IsStreamMode(mode_t mode)
{
    return S_ISFIFO(mode) || S_ISSOCK(mode);
}

// The interruption signals, held back outside the wait for the stream so that none can come between
// the check for one and a write that would then wait for good.
class InterruptionsHeldBack {
public:
    InterruptionsHeldBack()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    InterruptionsHeldBack(const InterruptionsHeldBack&) = delete;
    InterruptionsHeldBack& operator=(const InterruptionsHeldBack&) = delete;
    ~InterruptionsHeldBack() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    // The signal mask during a wait: the one from before, which lets them come.
    const sigset_t* WhileWaiting() const { return &previous_; }

private:
    sigset_t previous_;
};

} // namespace

std::optional<StreamOutput> StreamOutput::Named(const std::string& path)
{
    if (const int fd = OwnDescriptorNamedBy(path); fd >= 0)
        return OfDescriptor(fd);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !(IsStreamMode(info.st_mode) || S_ISCHR(info.st_mode)))
        return std::nullopt;
    // Without O_NONBLOCK the open of a FIFO would wait for a reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENXIO && S_ISFIFO(info.st_mode))
        throw Failure("a FIFO that no program reads");
    if (fd < 0)
        throw MakeInOutError(errno, FileOperation::Create, path);
    StreamOutput stream(fd, false, path);
    // A device that is no terminal (/dev/null, a disk) is written as a file is, in place.
    if (S_ISCHR(info.st_mode) && !stream.IsTerminal())
        return std::nullopt;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw MakeInOutError(errno, FileOperation::Create, path);
    return stream;
}

StreamOutput StreamOutput::OfDescriptor(int fd)
{
    return StreamOutput(fd, true, "/dev/fd/" + std::to_string(fd));
}

StreamOutput::StreamOutput(int fd, bool own, std::string name) : fd_(fd), own_(own), name_(std::move(name)) {}

StreamOutput::StreamOutput(StreamOutput&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), own_(other.own_), name_(std::move(other.name_))
{
}

StreamOutput::~StreamOutput()
{
    if (!own_ && fd_ >= 0)
        ::close(fd_);
}

bool StreamOutput::IsTerminal() const
{
    return ::isatty(fd_) == 1;
}

void StreamOutput::Write(std::span<const std::uint8_t> bytes)
{
    SaveInProgress save;
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        throw MakeInOutError(errno, FileOperation::Write, name_);
    const bool socket = S_ISSOCK(info.st_mode);
    const InterruptionsHeldBack held;
    while (!bytes.empty()) {
        if (SaveInterrupted())
            throw MakeInOutError(EINTR, FileOperation::Write, name_);
        // The signals can come only while this waits. Once the stream takes more, a write of at most
        // PIPE_BUF bytes does not wait (a pipe has a free buffer of that size, a socket is told not to
        // wait), so that no signal finds a write it cannot stop.
        pollfd ready{fd_, POLLOUT, 0};
        if (::ppoll(&ready, 1, nullptr, held.WhileWaiting()) < 0) {
            if (errno == EINTR)
                continue;
            throw MakeInOutError(errno, FileOperation::Write, name_);
        }
        const std::size_t count = std::min<std::size_t>(bytes.size(), PIPE_BUF);
        const ssize_t written = socket ? ::send(fd_, bytes.data(), count, MSG_DONTWAIT | MSG_NOSIGNAL)
                                       : ::write(fd_, bytes.data(), count);
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            throw MakeInOutError(errno, FileOperation::Write, name_);
        }
        if (written == 0)
            throw InOutError(ioDiskFull);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    save.Finished();
}

} // namespace zq
