#include "platform/BinaryFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

#include "platform/SaveInterruption.h"

namespace zq {

namespace {

WriteCall& WriteCallForTests()
{
    static WriteCall call;
    return call;
}

CloseCall& CloseCallForTests()
{
    static CloseCall call;
    return call;
}

// The close of a descriptor whose failure the caller reports.
int CloseChecked(int fd)
{
    const CloseCall& call = CloseCallForTests();
    return call ? call(fd) : ::close(fd);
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

// Whether a write stops when an interruption signal has come: a save stops, the writing back of
// old content after a failure goes on to its end.
enum class OnInterruption { Stop, GoOn };

// Stops a save that an interruption signal has come during, before its next step.
void StopIfInterrupted(const std::string& path)
{
    if (SaveInterrupted())
        throw MakeInOutError(EINTR, FileOperation::Write, path);
}

// Writes all bytes; a write that makes no progress means the medium is full. A signal that comes while
// a write is under way may cut it short instead of failing it: the next write does not start then.
void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& path,
              OnInterruption interruption = OnInterruption::Stop)
{
    while (!bytes.empty()) {
        if (interruption == OnInterruption::Stop)
            StopIfInterrupted(path);
        const ssize_t written = WriteOnce(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR && (interruption == OnInterruption::GoOn || !SaveInterrupted()))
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
    if (CloseChecked(fd) != 0)
        throw MakeInOutError(errno, FileOperation::Close, path);
}

// A descriptor closed on every path out of its owner.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

// The start of the names of a target's files of one kind beside it: ".NAME.save-" then "PID-N". The
// name stays within the host's limit for a file name even for a long target name.
std::string HelperFileStem(const std::string& target, const char* kind)
{
    return "." + FileNamePart(target).substr(0, 200) + kind;
}

constexpr const char* ReplacementKind = ".save-";
constexpr const char* BackupKind = ".backup-";

// Where a helper file lies: its name relative to the descriptor of its folder (AT_FDCWD for a path of
// its own), and its path, which messages and notes show.
struct HelperFileName {
    int folder = AT_FDCWD;
    std::string name;
    std::string path;
};

// The folder of target, open for the calls on names in it: a helper file beside a target whose path
// comes near the host's limit is named relative to it, its name being longer than the target's.
Descriptor OpenFolderOf(const std::string& target)
{
    const std::string prefix = FolderPrefix(target);
    const int fd = ::open(prefix.empty() ? "." : prefix.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw MakeInOutError(errno, FileOperation::Create, target);
    return Descriptor(fd);
}

// Creates a new file "STEM" + "PID-N" in folder with the permissions mode less the umask, and opens it
// for reading and writing; -1 with errno set when the folder refuses it. Messages show it as
// shownFolder followed by its name.
int CreateNumbered(int folder, const std::string& stem, const std::string& shownFolder, mode_t mode,
                   HelperFileName& file)
{
    const std::string numbered = stem + std::to_string(::getpid()) + "-";
    for (int attempt = 0;; ++attempt) {
        file.folder = folder;
        file.name = numbered + std::to_string(attempt);
        file.path = shownFolder + file.name;
        const int fd = ::openat(folder, file.name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST || attempt == 100)
            return fd;
    }
}

// Creates a new file of the kind beside target, in its folder open as folder (see CreateNumbered).
int CreateBeside(int folder, const std::string& target, const char* kind, mode_t mode, HelperFileName& file)
{
    return CreateNumbered(folder, HelperFileStem(target, kind), FolderPrefix(target), mode, file);
}

// The folders of the user's own where the backup of a file goes when the file's own folder takes no
// new file, in order: "zq-edit/backups" in the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share), then the temporary folder ($TMPDIR, by default /tmp).
std::vector<std::string> OwnBackupFolders()
{
    std::vector<std::string> folders;
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data && data[0] == '/')
        folders.push_back(std::string(data) + "/zq-edit/backups");
    else if (home && home[0] == '/')
        folders.push_back(std::string(home) + "/.local/share/zq-edit/backups");
    const char* temporary = std::getenv("TMPDIR");
    folders.push_back(temporary && *temporary ? temporary : "/tmp");
    return folders;
}

// Makes the folder and the folders above it that are missing, for the user alone.
void MakeOwnFolder(const std::string& folder)
{
    for (auto slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos)
            return;
    }
}

// The start of the name of a file's backup in a folder of the user's own: the file's identity (device
// and inode), which a rewrite in place keeps, so that any name of the file finds it.
std::string IdentityStem(const struct stat& file)
{
    return "zq-" + std::to_string(file.st_dev) + "-" + std::to_string(file.st_ino) + BackupKind;
}

// The process number in a helper file name's "PID-N" part, or 0 when the part is not of that form.
pid_t ReplacementOwner(std::string_view rest)
{
    const auto dash = rest.find('-');
    const auto allDigits = [](std::string_view digits) {
        return !digits.empty() && digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) || !allDigits(rest.substr(dash + 1)))
        return 0;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

// Whether a helper file's "PID-N" part names a process that no longer runs: it was ended by a signal
// or a crash before it could remove the file.
bool LeftByEndedProcess(std::string_view rest)
{
    const pid_t owner = ReplacementOwner(rest);
    return owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH;
}

// Calls found with the name of each entry of folder.
void ForEachEntry(const std::string& folder, const std::function<void(DIR*, std::string_view)>& found)
{
    DIR* entries = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries))
        found(entries, entry->d_name);
    ::closedir(entries);
}

// Calls found with the name of each helper file "STEM" + "PID-N" in folder that a save of a process no
// longer running left behind.
void ForEachAbandonedIn(const std::string& folder, const std::string& stem,
                        const std::function<void(DIR*, const char*)>& found)
{
    ForEachEntry(folder, [&](DIR* entries, std::string_view name) {
        if (name.starts_with(stem) && LeftByEndedProcess(name.substr(stem.size())))
            found(entries, name.data());
    });
}

// The same for the helper files of the kind beside target.
void ForEachAbandoned(const std::string& target, const char* kind, const std::function<void(DIR*, const char*)>& found)
{
    ForEachAbandonedIn(FolderPrefix(target), HelperFileStem(target, kind), found);
}

// A replacement file never took the target's place: it holds nothing the target needs.
void RemoveAbandonedReplacements(const std::string& target)
{
    ForEachAbandoned(target, ReplacementKind, [](DIR* folder, const char* name) { ::unlinkat(::dirfd(folder), name, 0); });
}

// Reads a list of extended attribute names or an attribute's value through read, which answers as
// listxattr(2) and getxattr(2) do; a file system without extended attributes has none.
template <typename Read>
bool ReadAttributeBytes(std::vector<char>& bytes, Read read)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        bytes.resize(static_cast<std::size_t>(size));
        const ssize_t got = read(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// The names of a file's extended attributes, listed through list, which answers as listxattr(2) does.
template <typename List>
bool AttributeNamesThrough(List list, std::vector<std::string>& names)
{
    std::vector<char> bytes;
    if (!ReadAttributeBytes(bytes, list))
        return false;
    for (std::size_t at = 0; at < bytes.size();) {
        names.emplace_back(bytes.data() + at);
        at += names.back().size() + 1;
    }
    return true;
}

bool AttributeNames(const std::string& path, std::vector<std::string>& names)
{
    return AttributeNamesThrough([&](char* to, std::size_t size) { return ::listxattr(path.c_str(), to, size); }, names);
}

bool AttributeNames(int fd, std::vector<std::string>& names)
{
    return AttributeNamesThrough([&](char* to, std::size_t size) { return ::flistxattr(fd, to, size); }, names);
}

bool AttributeValue(const std::string& path, const std::string& name, std::vector<char>& value)
{
    return ReadAttributeBytes(
        value, [&](char* to, std::size_t size) { return ::getxattr(path.c_str(), name.c_str(), to, size); });
}

// The new content of a file, written beside it under a name of its own; removed again unless it
// has taken the target's place.
class ReplacementFile {
public:
    ReplacementFile(int fd, HelperFileName file) : file_(std::move(file)), fd_(fd) {}
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_)
            ::unlinkat(file_.folder, file_.name.c_str(), 0);
    }

    // Gives the file the owner and group of the file it replaces; false when the process may not.
    bool TakeOwner(uid_t owner, gid_t group)
    {
        if (::fchown(fd_, owner, group) == 0)
            return true;
        struct stat info {};
        return ::fstat(fd_, &info) == 0 && info.st_uid == owner && info.st_gid == group;
    }

    // Gives the file exactly the extended attributes of the file at original (its access control list,
    // system.posix_acl_access, among them), and none that the folder's default list gave it; false when
    // they cannot all be carried over.
    bool TakeAttributes(const std::string& original)
    {
        std::vector<std::string> kept;
        if (!AttributeNames(original, kept))
            return false;
        std::vector<std::string> inherited;
        if (!AttributeNames(fd_, inherited))
            return false;
        for (const std::string& name : inherited)
            if (std::find(kept.begin(), kept.end(), name) == kept.end() && ::fremovexattr(fd_, name.c_str()) != 0)
                return false;
        for (const std::string& name : kept) {
            std::vector<char> value;
            if (!AttributeValue(original, name, value) ||
                ::fsetxattr(fd_, name.c_str(), value.data(), value.size(), 0) != 0)
                return false;
        }
        return true;
    }

    // After TakeOwner: a change of owner clears the set-user and set-group bits. After TakeAttributes:
    // the group bits of a file with an access control list are its mask, which stays as it was.
    void SetPermissions(mode_t mode)
    {
        if (::fchmod(fd_, mode) != 0)
            throw MakeInOutError(errno, FileOperation::Create, file_.path);
    }

    void Write(std::span<const std::uint8_t> bytes) { WriteAll(fd_, bytes, file_.path); }

    // Brings the bytes to the disk and only then puts the file in the target's place.
    void Commit(const std::string& target)
    {
        if (::fsync(fd_) != 0)
            throw MakeInOutError(errno, FileOperation::Sync, file_.path);
        const int fd = std::exchange(fd_, -1);
        if (CloseChecked(fd) != 0)
            throw MakeInOutError(errno, FileOperation::Close, file_.path);
        // The last moment at which a signal still keeps the old content.
        StopIfInterrupted(target);
        if (::renameat(file_.folder, file_.name.c_str(), file_.folder, FileNamePart(target).c_str()) != 0)
            throw MakeInOutError(errno, FileOperation::Rename, target);
        renamed_ = true;
    }

private:
    HelperFileName file_;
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

// Copies everything from one descriptor's start to another's start and cuts the copy to that length.
void CopyContent(int from, int to, const std::string& toPath, OnInterruption interruption)
{
    if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0)
        throw MakeInOutError(errno, FileOperation::Read, toPath);
    std::uint8_t block[65536];
    off_t copied = 0;
    for (;;) {
        const ssize_t got = ::read(from, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw MakeInOutError(errno, FileOperation::Read, toPath);
        if (got == 0)
            break;
        WriteAll(to, std::span(block, static_cast<std::size_t>(got)), toPath, interruption);
        copied += got;
    }
    if (::ftruncate(to, copied) != 0)
        throw MakeInOutError(errno, FileOperation::Write, toPath);
    if (::fsync(to) != 0)
        throw MakeInOutError(errno, FileOperation::Sync, toPath);
}

// The old content of a file that is rewritten in place, on the disk until the file is whole again.
class BackupFile {
public:
    // Beside the target (open as file), or in a folder of the user's own under the file's identity when
    // the target's folder takes no new file.
    BackupFile(const std::string& target, int file, int folder)
    {
        // Only the owner reads the backup: the old content may be the file's private content.
        int fd = CreateBeside(folder, target, BackupKind, 0600, file_);
        struct stat identity {};
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS) && ::fstat(file, &identity) == 0) {
            const int refusal = errno;
            for (const std::string& own : OwnBackupFolders()) {
                MakeOwnFolder(own);
                fd = CreateNumbered(AT_FDCWD, own + "/" + IdentityStem(identity), "", 0600, file_);
                if (fd >= 0)
                    break;
            }
            errno = fd < 0 ? refusal : 0;
        }
        if (fd < 0)
            throw MakeInOutError(errno, FileOperation::Create, target);
        fd_ = fd;
    }
    BackupFile(const BackupFile&) = delete;
    BackupFile& operator=(const BackupFile&) = delete;
    ~BackupFile()
    {
        ::close(fd_);
        if (removable_)
            ::unlinkat(file_.folder, file_.name.c_str(), 0);
    }

    void Take(int from) { CopyContent(from, fd_, file_.path, OnInterruption::Stop); }

    // Writes the old content back over to, with the modification time it had (before), so that nobody
    // takes the failed save for a change; false when that fails: the backup then stays on the disk, the
    // only whole copy left.
    bool WriteBack(int to, const std::string& toPath, const struct stat& before)
    {
        try {
            CopyContent(fd_, to, toPath, OnInterruption::GoOn);
        } catch (const InOutError&) {
            removable_ = false;
            return false;
        }
        const timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
        ::futimens(to, times);
        return true;
    }

    const std::string& Path() const { return file_.path; }

private:
    HelperFileName file_;
    int fd_ = -1;
    bool removable_ = true;
};

// Writes bytes over the file's own content, keeping the old content in a backup until the new one is
// on the disk, and writing it back on any failure.
void RewriteInPlace(const std::string& target, std::span<const std::uint8_t> bytes)
{
    Descriptor file(::open(target.c_str(), O_RDWR | O_CLOEXEC));
    if (file.Get() < 0)
        throw MakeInOutError(errno, FileOperation::Create, target);
    struct stat before {};
    if (::fstat(file.Get(), &before) != 0)
        throw MakeInOutError(errno, FileOperation::Read, target);
    const Descriptor folder = OpenFolderOf(target);
    BackupFile backup(target, file.Get(), folder.Get());
    backup.Take(file.Get());
    try {
        if (::lseek(file.Get(), 0, SEEK_SET) < 0)
            throw MakeInOutError(errno, FileOperation::Write, target);
        WriteAll(file.Get(), bytes, target);
        if (::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0)
            throw MakeInOutError(errno, FileOperation::Write, target);
        if (::fsync(file.Get()) != 0)
            throw MakeInOutError(errno, FileOperation::Sync, target);
        StopIfInterrupted(target);
    } catch (const InOutError& failure) {
        if (!backup.WriteBack(file.Get(), target, before))
            throw OldContentInBackup(failure, backup.Path());
        throw;
    } catch (...) {
        backup.WriteBack(file.Get(), target, before);
        throw;
    }
    // The new content is on the disk since the sync: the close that follows, whose failure would lose
    // nothing of it, is no part of the save.
}

// Replaces the target by a new file of the same owner, group and permissions; false, with nothing
// changed, where no such file can be made beside it.
bool ReplaceByRename(const std::string& target, const struct stat* existing, std::span<const std::uint8_t> bytes)
{
    const Descriptor folder = OpenFolderOf(target);
    HelperFileName file;
    // A new file gets the usual permissions, 0666 less the umask, from its creation.
    const int fd = CreateBeside(folder.Get(), target, ReplacementKind, 0666, file);
    if (fd < 0) {
        if (existing && (errno == EACCES || errno == EPERM))
            return false;
        throw MakeInOutError(errno, FileOperation::Create, target);
    }
    ReplacementFile replacement(fd, std::move(file));
    if (existing) {
        if (!replacement.TakeOwner(existing->st_uid, existing->st_gid) || !replacement.TakeAttributes(target))
            return false;
        replacement.SetPermissions(existing->st_mode & 07777);
    }
    replacement.Write(bytes);
    replacement.Commit(target);
    SyncFolder(FolderPrefix(target));
    return true;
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

std::vector<std::uint8_t> ReadDescriptorToEnd(int fd, const std::string& name, std::size_t limit)
{
    std::vector<std::uint8_t> bytes;
    std::uint8_t block[65536];
    for (;;) {
        // One byte more than the limit tells a file of exactly the limit from a longer one.
        const std::size_t wanted = std::min(sizeof block, limit + 1 - bytes.size());
        const ssize_t got = ::read(fd, block, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw MakeInOutError(errno, FileOperation::Read, name);
        }
        if (got == 0)
            return bytes;
        bytes.insert(bytes.end(), block, block + got);
        if (bytes.size() > limit)
            throw InOutError(ioFileTooLarge);
    }
}

BinaryFile BinaryFile::OpenForUpdate(const std::string& path)
{
    return OpenRegularFile(path, O_RDWR);
}

BinaryFile BinaryFile::OpenForReading(const std::string& path)
{
    return OpenRegularFile(path, O_RDONLY);
}

BinaryFile BinaryFile::OpenRegularFile(const std::string& path, int access)
{
    // Without O_NONBLOCK the open of a pipe would wait for a writer.
    const int fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw MakeInOutError(errno, FileOperation::OpenExisting, path);
    BinaryFile file(fd, path);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw MakeInOutError(errno, FileOperation::OpenExisting, path);
    if (S_ISDIR(info.st_mode))
        throw InOutError(ioAccessDenied);
    if (!S_ISREG(info.st_mode))
        throw InOutError(ioNotARegularFile);
    return file;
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

std::vector<std::uint8_t> BinaryFile::ReadToEnd(std::size_t limit)
{
    return ReadDescriptorToEnd(fd_, path_, limit);
}

void BinaryFile::Close()
{
    const int fd = std::exchange(fd_, -1);
    if (CloseChecked(fd) != 0)
        throw MakeInOutError(errno, FileOperation::Close, path_);
}

void ReplaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes)
{
    SaveInProgress save;
    const std::string target = FollowSymbolicLinks(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        CheckWritable(target);
        if (!S_ISREG(existing.st_mode)) {
            WriteInPlace(target, bytes);
            save.Finished();
            return;
        }
    }
    RemoveAbandonedReplacements(target);
    // A rename would leave the file's other names holding the old content.
    const bool hasOtherNames = exists && existing.st_nlink > 1;
    if (hasOtherNames || !ReplaceByRename(target, exists ? &existing : nullptr, bytes))
        RewriteInPlace(target, bytes);
    save.Finished();
}

std::vector<std::string> AbandonedBackups(const std::string& path)
{
    const std::string target = FollowSymbolicLinks(path);
    std::vector<std::string> backups;
    struct stat file {};
    const bool exists = ::stat(target.c_str(), &file) == 0;
    // Beside the file, also under another of its names in its folder (a save through a hard link).
    const std::string stem = HelperFileStem(target, BackupKind);
    ForEachEntry(FolderPrefix(target), [&](DIR* entries, std::string_view name) {
        const auto kind = name.rfind(BackupKind);
        if (!name.starts_with('.') || kind == std::string_view::npos || kind < 2 ||
            !LeftByEndedProcess(name.substr(kind + std::strlen(BackupKind))))
            return;
        struct stat named {};
        if (name.starts_with(stem) ||
            (exists && ::fstatat(::dirfd(entries), std::string(name.substr(1, kind - 1)).c_str(), &named, 0) == 0 &&
             named.st_dev == file.st_dev && named.st_ino == file.st_ino))
            backups.push_back(FolderPrefix(target) + std::string(name));
    });
    if (!exists)
        return backups;
    // In a shared folder such as /tmp only a backup of the user's or of the file's owner counts.
    for (const std::string& folder : OwnBackupFolders())
        ForEachAbandonedIn(folder, IdentityStem(file), [&](DIR* entries, const char* name) {
            struct stat backup {};
            if (::fstatat(::dirfd(entries), name, &backup, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(backup.st_mode) &&
                (backup.st_uid == ::geteuid() || backup.st_uid == file.st_uid))
                backups.push_back(folder + "/" + name);
        });
    std::sort(backups.begin(), backups.end());
    return backups;
}

void CheckReplaceable(const std::string& path)
{
    const std::string target = FollowSymbolicLinks(path);
    struct stat existing {};
    const std::string folder = FolderPrefix(target);
    if (::stat(target.c_str(), &existing) == 0)
        CheckWritable(target);
    else if (!FolderExists(folder))
        throw InOutError(ioInvalidFilename);
    else if (::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        throw MakeInOutError(errno, FileOperation::Create, target);
}

void SetWriteCallForTests(WriteCall call)
{
    WriteCallForTests() = std::move(call);
}

void SetCloseCallForTests(CloseCall call)
{
    CloseCallForTests() = std::move(call);
}

} // namespace zq
