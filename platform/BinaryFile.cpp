#include "platform/BinaryFile.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zq {

namespace {

WriteCall& WriteCallForTests()
{
    static WriteCall call;
    return call;
}

// The path up to and including its last "/": empty for a name in the current folder.
std::string FolderPrefix(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNamePart(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FolderExists(const std::string& prefix)
{
    struct stat info {};
    return ::stat(prefix.empty() ? "." : prefix.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

ssize_t WriteOnce(int fd, const void* data, std::size_t count)
{
    const WriteCall& call = WriteCallForTests();
    return call ? call(fd, data, count) : ::write(fd, data, count);
}

// Writes all bytes; a write that makes no progress means the medium is full.
void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& path)
{
    while (!bytes.empty()) {
        const ssize_t written = WriteOnce(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw MakeInOutError(errno, FileOperation::Write, path);
        }
        if (written == 0)
            throw InOutError(ioDiskFull);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

// The file that path finally names after following symbolic links, also when that file does not
// exist yet. A path that cannot be followed further is returned as it is: the next call on it reports.
std::string FollowSymbolicLinks(const std::string& path)
{
    constexpr int MaxLinkHops = 40;
    std::string current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0)
            return current;
        const std::string link(target, static_cast<std::size_t>(length));
        current = link.starts_with('/') ? link : FolderPrefix(current) + link;
    }
    throw MakeInOutError(ELOOP, FileOperation::OpenExisting, path);
}

// A file that may not be written fails here, before anything is created or written.
void CheckWritable(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw MakeInOutError(errno, FileOperation::Create, path);
    ::close(fd);
}

// Devices and pipes are written in place: replacing them by a plain file would be wrong.
void WriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        throw MakeInOutError(errno, FileOperation::Create, path);
    try {
        WriteAll(fd, bytes, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        throw MakeInOutError(errno, FileOperation::Close, path);
}

// The new content of a file, written beside it under a name of its own; removed again unless it
// has taken the target's place.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::string& target)
    {
        // The name stays within the host's limit for a file name even for a long target name.
        const std::string stem = FolderPrefix(target) + "." + FileNamePart(target).substr(0, 200) + ".save-"
                                 + std::to_string(::getpid()) + "-";
        for (int attempt = 0; fd_ < 0; ++attempt) {
            path_ = stem + std::to_string(attempt);
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && (errno != EEXIST || attempt == 100))
                throw MakeInOutError(errno, FileOperation::Create, target);
        }
    }
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_)
            ::unlink(path_.c_str());
    }

    void SetPermissions(mode_t mode)
    {
        if (::fchmod(fd_, mode) != 0)
            throw MakeInOutError(errno, FileOperation::Create, path_);
    }

    void Write(std::span<const std::uint8_t> bytes) { WriteAll(fd_, bytes, path_); }

    // Brings the bytes to the disk and only then puts the file in the target's place.
    void Commit(const std::string& target)
    {
        if (::fsync(fd_) != 0)
            throw MakeInOutError(errno, FileOperation::Sync, path_);
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0)
            throw MakeInOutError(errno, FileOperation::Close, path_);
        if (::rename(path_.c_str(), target.c_str()) != 0)
            throw MakeInOutError(errno, FileOperation::Rename, target);
        renamed_ = true;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

// Makes the rename itself durable. The new content is already in place by then, so a folder that
// cannot be synced (some file systems refuse) does not turn the finished replacement into a failure.
void SyncFolder(const std::string& prefix)
{
    const int fd = ::open(prefix.empty() ? "." : prefix.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

InOutError MakeInOutError(int hostError, FileOperation operation, const std::string& path)
{
    switch (hostError) {
    case ENOENT:
        // Opening an existing file tells a missing file from a missing folder; creating a file
        // fails with ENOENT only for a missing folder.
        if (operation == FileOperation::OpenExisting && FolderExists(FolderPrefix(path)))
            return InOutError(ioFileNotFound);
        return InOutError(ioInvalidFilename);
    case ENOTDIR:
    case ENAMETOOLONG:
        return InOutError(ioInvalidFilename);
    case EMFILE:
    case ENFILE:
        return InOutError(ioTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return InOutError(ioAccessDenied);
    case ENOSPC:
    case EDQUOT:
        return InOutError(ioDiskFull);
    default:
        return InOutError::FromHostError(hostError);
    }
}

std::vector<std::uint8_t> ReadDescriptorToEnd(int fd, const std::string& name)
{
    std::vector<std::uint8_t> bytes;
    std::uint8_t block[65536];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw MakeInOutError(errno, FileOperation::Read, name);
        }
        if (got == 0)
            return bytes;
        bytes.insert(bytes.end(), block, block + got);
    }
}

BinaryFile BinaryFile::OpenForUpdate(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        throw MakeInOutError(errno, FileOperation::OpenExisting, path);
    return BinaryFile(fd, path);
}

BinaryFile BinaryFile::OpenForReading(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw MakeInOutError(errno, FileOperation::OpenExisting, path);
    return BinaryFile(fd, path);
}

BinaryFile::BinaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_))
{
}

BinaryFile::~BinaryFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::vector<std::uint8_t> BinaryFile::ReadToEnd()
{
    return ReadDescriptorToEnd(fd_, path_);
}

void BinaryFile::Close()
{
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
        throw MakeInOutError(errno, FileOperation::Close, path_);
}

void ReplaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const std::string target = FollowSymbolicLinks(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        CheckWritable(target);
        if (!S_ISREG(existing.st_mode)) {
            WriteInPlace(target, bytes);
            return;
        }
    }
    ReplacementFile replacement(target);
    // A new file gets the usual permissions (0666 less the umask) from its creation.
    if (exists)
        replacement.SetPermissions(existing.st_mode & 07777);
    replacement.Write(bytes);
    replacement.Commit(target);
    SyncFolder(FolderPrefix(target));
}

void SetWriteCallForTests(WriteCall call)
{
    WriteCallForTests() = std::move(call);
}

} // namespace zq
