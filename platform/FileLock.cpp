#include "platform/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/BinaryFile.h"

namespace zq {
namespace {

// The file the path names now, opened for its lock only; -1 when there is no regular file to lock.
int OpenForLock(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the path still names the file open as fd: a save by the previous holder may have put a new
// file in its place.
bool StillNamed(int fd, const std::string& path)
{
    struct stat locked {};
    struct stat named {};
    return ::fstat(fd, &locked) == 0 && ::stat(path.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
           locked.st_ino == named.st_ino;
}

} // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait)
{
    constexpr auto Retry = std::chrono::milliseconds(20);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int fd = OpenForLock(path);
        if (fd < 0)
            return;
        // flock locks belong to the open file, not to the process: a second lock of the same file within
        // one process waits as well.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (StillNamed(fd, path)) {
                fd_ = fd;
                return;
            }
            ::close(fd);
            continue;
        }
        const int failure = errno;
        ::close(fd);
        if (failure != EWOULDBLOCK && failure != EINTR)
            throw MakeInOutError(failure, FileOperation::OpenExisting, path);
        if (std::chrono::steady_clock::now() >= deadline)
            throw InOutError(ioFileInUse);
        std::this_thread::sleep_for(Retry);
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace zq
