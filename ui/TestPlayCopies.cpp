/*
 * Looks after the copies of the game that emulators are given: chooses their content, makes the
 * user's folder for them, writes each under a new name and clears out those of ended editors. The
 * process id in a copy's name ties this together: WriteTestPlayCopy puts it there and
 * RemoveLeftTestPlayCopies reads it back through CopyName, so name and pattern must change
 * together. TestPlayFolder makes and checks the folder, while TestPlayFolderPath only names it.
 */
#include "ui/TestPlayCopies.h"

#include <QCoreApplication>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

#include "level/MessageText.h"
#include "level/TestPlayCopy.h"
#include "platform/Failure.h"

namespace zq {
namespace {

// Any character, a line end too, may be part of a game's name.
const std::regex CopyName(R"([\s\S]*-test-([0-9]+)-[0-9]+(\.[\s\S]*)?)");

//: The folder, and why: the system's words or one of the reasons below.
Failure FolderFailure(const std::string& folder, const QString& reason)
{
    return Failure(
        QCoreApplication::translate("zq::TestPlay", "The folder for the test play copies %1 cannot be used: %2")
            .arg(QString::fromStdString(PrintableFileName(folder)), reason)
            .toStdString());
}

Failure CopyFailure(const std::string& path, int error)
{
    return Failure(
        QCoreApplication::translate("zq::TestPlay", "Cannot write the test play copy %1: %2")
            .arg(QString::fromStdString(PrintableFileName(path)), QString::fromLocal8Bit(std::strerror(error)))
            .toStdString());
}

bool IsRunning(pid_t process)
{
    // Signal 0 sends nothing and only asks whether the process exists; EPERM means that it does,
    // under another user. An id taken over by a new program counts as running, so such a copy
    // stays for now.
    return process == ::getpid() || ::kill(process, 0) == 0 || errno == EPERM;
}

// The name of the file without its folder, split at its last "." into stem and suffix (with the ".").
std::pair<std::string, std::string> StemAndSuffix(const std::string& path)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    // A leading dot begins a hidden name, not a suffix: ".zelmo" gives the stem ".zelmo" and the
    // suffix ".prg".
    if (dot == std::string::npos || dot == 0)
        return {name, ".prg"};
    return {name.substr(0, dot), name.substr(dot)};
}

} // namespace

TestPlayContent TestPlayContentOf(const LevelDocument& document, const GameFileKeeper& gameFile, int firstLevel,
                                  bool unlimitedLives)
{
    std::vector<std::uint8_t> program = EncodeTestPlayCopy(document.Levels(), unlimitedLives, firstLevel);
    const std::string& name = document.CurrentFileName();
    if (std::optional<std::vector<std::uint8_t>> image = gameFile.ContainerWithProgram(document, program))
        return {std::move(*image), name};
    if (!HasContainerSuffix(name))
        return {std::move(program), name};
    // The program of a tape archive: named as a program file, so that the emulator takes it as one.
    const std::size_t dot = name.find_last_of('.');
    return {std::move(program), name.substr(0, dot) + ".prg"};
}

std::string TestPlayFolderPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Only an absolute path counts. With neither variable usable, user 1000 gets
    // /tmp/zq-edit-1000, where the id keeps users apart in a shared folder.
    if (runtime != nullptr && runtime[0] == '/')
        return std::string(runtime) + "/zq-edit";
    const char* temporary = std::getenv("TMPDIR");
    return std::string(temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp") + "/zq-edit-" +
           std::to_string(::geteuid());
}

std::string TestPlayFolder()
{
    const std::string folder = TestPlayFolderPath();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw FolderFailure(folder, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    // mkdir lets an existing entry pass, so it is examined here. lstat does not follow a symbolic
    // link, which therefore fails the folder test below.
    if (::lstat(folder.c_str(), &info) != 0)
        throw FolderFailure(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(info.st_mode))
        throw FolderFailure(folder, QCoreApplication::translate("zq::TestPlay", "it is not a folder"));
    if (info.st_uid != ::geteuid())
        throw FolderFailure(folder, QCoreApplication::translate("zq::TestPlay", "it belongs to another user"));
    // Rights of the group or of others are taken away: 0755 & 077 is 055, not zero, so the mode
    // becomes 0700.
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        throw FolderFailure(folder, QString::fromLocal8Bit(std::strerror(errno)));
    return folder;
}

std::string WriteTestPlayCopy(const std::string& folder, const std::string& namedAfter,
                              std::span<const std::uint8_t> bytes, int& count)
{
    const auto [stem, suffix] = StemAndSuffix(namedAfter);
    const std::string start = folder + "/" + stem + "-test-" + std::to_string(::getpid()) + "-";
    // O_EXCL makes open itself find out whether a name is free. In process 4242 with count at 2,
    // ZELMO.PRG is tried as ZELMO-test-4242-3.PRG, then with 4 if that exists.
    for (++count;; ++count) {
        const std::string path = start + std::to_string(count) + suffix;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            throw CopyFailure(path, errno);
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // Saved before close and unlink can change errno. A write of 0 bytes sets no
                // error, so it is told as a full disk.
                const int error = n < 0 ? errno : ENOSPC;
                ::close(fd);
                ::unlink(path.c_str());
                throw CopyFailure(path, error);
            }
            written += static_cast<std::size_t>(n);
        }
        // close can be the first to report a write that failed late, as on a network file system;
        // the copy may then be incomplete and goes.
        if (::close(fd) != 0) {
            const int error = errno;
            ::unlink(path.c_str());
            throw CopyFailure(path, error);
        }
        return path;
    }
}

void RemoveLeftTestPlayCopies(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    DIR* entries = ::fdopendir(fd);
    if (entries == nullptr) {
        ::close(fd);
        return;
    }
    // Names are gathered first and removed after closedir, so that the folder does not change
    // under readdir.
    std::vector<std::string> left;
    while (const dirent* entry = ::readdir(entries)) {
        std::cmatch match;
        if (!std::regex_match(entry->d_name, match, CopyName))
            continue;
        const long long process = std::strtoll(match[1].str().c_str(), nullptr, 10);
        // Zero is left out because kill takes it for the whole process group; a number too long
        // for strtoll comes back as the maximum and fails the upper bound.
        if (process > 0 && process <= INT32_MAX && !IsRunning(static_cast<pid_t>(process)))
            left.push_back(folder + "/" + entry->d_name);
    }
    ::closedir(entries);
    for (const std::string& path : left) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.c_str());
    }
}

} // namespace zq
