#include "safekeeping/RecoveryFolder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/BinaryFile.h"
#include "platform/FileFolder.h"

namespace zq {

namespace {

const std::string RecoverySuffix = ".recovery";
const std::string LockSuffix = ".lock";
// A recovery file holds two copies of a game file; anything far larger is not one.
constexpr off_t MaxRecoveryFileSize = 16 << 20;

// Takes the write lock of an open lock file without waiting; false while someone else holds it. The
// lock belongs to the open file, not to the process: a run that looks at its own lock file sees it
// taken, and closing another descriptor of the file does not drop it.
bool TakeLock(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

std::optional<RecoveryContent> ReadRecovery(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MaxRecoveryFileSize)
        return std::nullopt;
    try {
        BinaryFile file = BinaryFile::OpenForReading(path);
        const std::vector<std::uint8_t> bytes = file.ReadToEnd(static_cast<std::size_t>(MaxRecoveryFileSize));
        file.Close();
        return DecodeRecovery(bytes);
    } catch (const InOutError&) {
        return std::nullopt;
    }
}

} // namespace

std::string RecoveryFolder()
{
    const std::string data = UserDataFolder();
    return data.empty() ? data : data + "/recovery";
}

OwnRecoveryFile::OwnRecoveryFile(std::string folder) : folder_(std::move(folder)) {}

OwnRecoveryFile::~OwnRecoveryFile()
{
    if (lockFd_ >= 0) {
        ::unlink((stem_ + LockSuffix).c_str());
        ::close(lockFd_);
    }
}

void OwnRecoveryFile::Claim()
{
    if (lockFd_ >= 0)
        return;
    if (folder_.empty())
        throw InOutError(ioInvalidFilename);
    MakeFolders(folder_);
    // The process number and the time keep the name apart from every other run's, also from a file
    // left by an earlier process with the same number.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string stem = folder_ + "/" + std::to_string(::getpid()) + "-"
                             + std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    const int fd = ::open((stem + LockSuffix).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw MakeInOutError(errno, FileOperation::Create, stem + LockSuffix);
    if (!TakeLock(fd)) {
        const int error = errno;
        ::close(fd);
        ::unlink((stem + LockSuffix).c_str());
        throw MakeInOutError(error, FileOperation::Create, stem + LockSuffix);
    }
    stem_ = stem;
    path_ = stem + RecoverySuffix;
    lockFd_ = fd;
}

void OwnRecoveryFile::Write(std::span<const std::uint8_t> bytes)
{
    Claim();
    ReplaceFileContents(path_, bytes);
}

void OwnRecoveryFile::Remove()
{
    if (!path_.empty())
        ::unlink(path_.c_str());
}

LeftRecovery::LeftRecovery(std::string stem, int lockFd, std::optional<RecoveryContent> content)
    : stem_(std::move(stem)), path_(stem_ + RecoverySuffix), lockFd_(lockFd), content_(std::move(content))
{
}

LeftRecovery::~LeftRecovery()
{
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

void LeftRecovery::Remove()
{
    ::unlink(path_.c_str());
    ::unlink((stem_ + LockSuffix).c_str());
}

namespace {

// The recovery files of editors that no longer run, each claimed, readable or not.
std::vector<std::unique_ptr<LeftRecovery>> ClaimAllLeftRecoveries(const std::string& folder)
{
    std::vector<std::unique_ptr<LeftRecovery>> found;
    DIR* listing = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (listing == nullptr)
        return found;
    std::vector<std::string> stems;
    std::vector<std::string> lockStems;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.size() > RecoverySuffix.size() && name.ends_with(RecoverySuffix))
            stems.push_back(folder + "/" + name.substr(0, name.size() - RecoverySuffix.size()));
        else if (name.size() > LockSuffix.size() && name.ends_with(LockSuffix))
            lockStems.push_back(folder + "/" + name.substr(0, name.size() - LockSuffix.size()));
    }
    ::closedir(listing);

    // A lock file without its recovery file, left by an editor that ended without unsaved changes.
    for (const std::string& stem : lockStems) {
        if (std::ranges::find(stems, stem) != stems.end())
            continue;
        const int fd = ::open((stem + LockSuffix).c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0 && TakeLock(fd) && ::access((stem + RecoverySuffix).c_str(), F_OK) != 0)
            ::unlink((stem + LockSuffix).c_str());
        if (fd >= 0)
            ::close(fd);
    }

    for (const std::string& stem : stems) {
        const std::string lockPath = stem + LockSuffix;
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            continue;
        if (!TakeLock(fd)) {
            ::close(fd);   // its editor still runs
            continue;
        }
        found.push_back(std::make_unique<LeftRecovery>(stem, fd, ReadRecovery(stem + RecoverySuffix)));
    }
    return found;
}

// The claimed files of one kind; the others are let go (their claims end).
std::vector<std::unique_ptr<LeftRecovery>> ClaimLeftRecoveries(const std::string& folder, bool readable)
{
    auto found = ClaimAllLeftRecoveries(folder);
    std::erase_if(found, [&](const auto& left) { return left->Readable() != readable; });
    return found;
}

} // namespace

std::vector<std::unique_ptr<LeftRecovery>> FindLeftRecoveries(const std::string& folder)
{
    auto found = ClaimLeftRecoveries(folder, true);
    std::ranges::stable_sort(found, [](const auto& a, const auto& b) {
        return a->Content().writtenAt > b->Content().writtenAt;
    });
    return found;
}

std::vector<std::unique_ptr<LeftRecovery>> FindUnreadableRecoveries(const std::string& folder)
{
    return ClaimLeftRecoveries(folder, false);
}

} // namespace zq
