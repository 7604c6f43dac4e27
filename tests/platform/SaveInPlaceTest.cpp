// The save's handling of what a rename would lose (the owner, other names of the file), of a folder
// that takes no new file, of reads that might never end, and of an interruption signal during a save.
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/BinaryFile.h"
#include "platform/SaveInterruption.h"
#include "tests/platform/FileFixtures.h"

namespace zq {
namespace {

using namespace test;

struct stat StatOf(const std::string& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
}

// Lets one write stop once room bytes have gone into the files that strike selects (by inode): that
// write fails with ENOSPC, or, for an interruption, raises SIGTERM and reports EINTR as a real write
// would. The writes after it (the old content going back) succeed.
void FailOneWrite(std::function<bool(ino_t)> strike, std::size_t room, bool interrupt = false)
{
    SetWriteCallForTests([=, struck = false](int fd, const void* data, std::size_t count) mutable -> ssize_t {
        struct stat info {};
        ::fstat(fd, &info);
        if (struck || !strike(info.st_ino))
            return ::write(fd, data, count);
        if (room == 0) {
            struck = true;
            if (interrupt)
                std::raise(SIGTERM);
            errno = interrupt ? EINTR : ENOSPC;
            return -1;
        }
        const ssize_t written = ::write(fd, data, std::min(count, room));
        room -= static_cast<std::size_t>(written);
        return written;
    });
}

void FailWritesInto(ino_t inode, std::size_t room, bool interrupt = false)
{
    FailOneWrite([inode](ino_t written) { return written == inode; }, room, interrupt);
}

TEST(BoundedReadTest, ReadsStopAtTheLimitAndRefuseWhatMightNeverEnd)
{
    TempFolder folder;
    WriteBytes(folder / "exact", NewContent);
    ::mkfifo((folder / "fifo").c_str(), 0666);
    ::symlink("/dev/zero", (folder / "zero-link").c_str());
    const struct {
        std::string path;
        std::size_t limit;
        int code;
    } cases[] = {
        {folder / "exact", NewContent.size(), 0},
        {folder / "exact", NewContent.size() - 1, ioFileTooLarge},
        {"/dev/zero", 100000, ioNotARegularFile},
        {folder / "zero-link", 100000, ioNotARegularFile},
        {folder / "fifo", 100000, ioNotARegularFile},
    };
    for (const auto& c : cases) {
        // In a child with an alarm: an open that waited for a pipe's writer would never return.
        const int code = RunInChild(
            [&] {
                ::alarm(20);
                return FailureCodeOf([&] {
                    for (auto open : {&BinaryFile::OpenForReading, &BinaryFile::OpenForUpdate}) {
                        BinaryFile file = open(c.path);
                        if (file.ReadToEnd(c.limit) != NewContent)
                            throw InOutError(99);
                    }
                });
            },
            false);
        EXPECT_EQ(code, c.code % 256) << c.path << " limit " << c.limit;   // an exit status keeps 8 bits
    }
}

// Standard input is read by its descriptor, whatever it is: an endless one ends at the limit.
TEST(BoundedReadTest, AnEndlessDescriptorIsReadOnlyToTheLimit)
{
    const int zero = ::open("/dev/zero", O_RDONLY);
    EXPECT_EQ(FailureCodeOf([&] { ReadDescriptorToEnd(zero, "zero", 70000); }), ioFileTooLarge);
    ::close(zero);
}

class SaveInPlaceTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetWriteCallForTests(nullptr);
        SetCloseCallForTests(nullptr);
    }
    TempFolder folder;
};

TEST_F(SaveInPlaceTest, TheOwnerGroupAndOtherNamesOfTheFileKeepTheirPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another owner needs root";
    const std::string target = folder / "game.prg";

    // Root may give the new file the old owner: the save replaces by rename.
    WriteBytes(target, OldContent);
    ::chown(target.c_str(), test::UnprivilegedId, test::UnprivilegedId);
    ::chmod(target.c_str(), 0640);
    ReplaceFileContents(target, NewContent);
    EXPECT_EQ(ReadBytes(target), NewContent);
    EXPECT_EQ(StatOf(target).st_uid, test::UnprivilegedId);
    EXPECT_EQ(StatOf(target).st_gid, test::UnprivilegedId);
    EXPECT_EQ(StatOf(target).st_mode & 07777, 0640u);

    // An unprivileged user may not: the file is written in place and stays root's.
    WriteBytes(target, OldContent);
    ::chown(target.c_str(), 0, 0);
    ::chmod(target.c_str(), 0666);
    const ino_t inode = StatOf(target).st_ino;
    EXPECT_EQ(RunInChild([&] { return FailureCodeOf([&] { ReplaceFileContents(target, NewContent); }); }), 0);
    EXPECT_EQ(ReadBytes(target), NewContent);
    EXPECT_EQ(StatOf(target).st_uid, 0u);
    EXPECT_EQ(StatOf(target).st_ino, inode);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"game.prg"});
}

// An access control list as the kernel keeps it in system.posix_acl_access: a version, then each entry's
// tag, permission bits and user or group (ids only for named users and groups).
std::string AccessList(std::initializer_list<std::array<std::uint32_t, 3>> entries)
{
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes.push_back(static_cast<char>((value >> (8 * byte)) & 0xFF));
    };
    put(2, 4);
    for (const auto& [tag, permissions, id] : entries) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return bytes;
}

enum AclTag : std::uint32_t { UserObject = 1, NamedUser = 2, GroupObject = 4, Mask = 0x10, Other = 0x20 };
constexpr std::uint32_t NoId = 0xFFFFFFFF;
const std::string AccessAttribute = "system.posix_acl_access";

// The extended attributes of a file, names and values.
std::map<std::string, std::string> AttributesOf(const std::string& path)
{
    std::map<std::string, std::string> attributes;
    char names[4096];
    const ssize_t length = ::listxattr(path.c_str(), names, sizeof names);
    for (ssize_t at = 0; at < length; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
        char value[4096];
        const ssize_t size = ::getxattr(path.c_str(), names + at, value, sizeof value);
        attributes[names + at] = std::string(value, static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    }
    return attributes;
}

// A save by rename gives the new file the old one's access control list and other extended attributes,
// and none that the folder's default list would give a new file: nobody's access changes. The list
// holds who may write; judged by the entries and the group bits, which hold also for root.
TEST_F(SaveInPlaceTest, TheAccessListAndExtendedAttributesOfTheFileKeepTheirPlace)
{
    // The owning group may only read; the mask and a named user (nobody) may write.
    const std::string fileList = AccessList({{UserObject, 6, NoId}, {NamedUser, 6, test::UnprivilegedId},
                                             {GroupObject, 4, NoId}, {Mask, 6, NoId}, {Other, 4, NoId}});
    const std::string folderDefault = AccessList({{UserObject, 7, NoId}, {NamedUser, 7, test::UnprivilegedId},
                                                  {GroupObject, 7, NoId}, {Mask, 7, NoId}, {Other, 5, NoId}});
    const struct {
        const char* name;
        std::map<std::string, std::string> fileAttributes;
        bool folderHasDefaultList;
    } cases[] = {
        {"a list and a user attribute", {{AccessAttribute, fileList}, {"user.note", "kept"}}, false},
        {"a folder's default list and a file without one", {}, true},
        {"both", {{AccessAttribute, fileList}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder place;
        const std::string target = place / "game.prg";
        if (c.folderHasDefaultList &&
            ::setxattr(place.Path().c_str(), "system.posix_acl_default", folderDefault.data(), folderDefault.size(), 0) != 0)
            GTEST_SKIP() << "the file system keeps no access control lists: " << std::strerror(errno);
        WriteBytes(target, OldContent);
        ::removexattr(target.c_str(), AccessAttribute.c_str());   // the list the folder gave it
        ::chmod(target.c_str(), 0644);
        for (const auto& [name, value] : c.fileAttributes)
            if (::setxattr(target.c_str(), name.c_str(), value.data(), value.size(), 0) != 0)
                GTEST_SKIP() << "the file system keeps no " << name << ": " << std::strerror(errno);
        const auto attributes = AttributesOf(target);
        const mode_t mode = StatOf(target).st_mode;

        ReplaceFileContents(target, NewContent);
        EXPECT_EQ(ReadBytes(target), NewContent);
        EXPECT_EQ(AttributesOf(target), attributes);
        EXPECT_EQ(StatOf(target).st_mode, mode);
        EXPECT_EQ(FolderEntries(place.Path()), std::vector<std::string>{"game.prg"});
    }
}

// The three ways to the in-place save, each once whole and once with a write failing in the middle.
TEST_F(SaveInPlaceTest, InPlaceSaveWritesTheNewContentOrPutsTheOldBackAndLeavesNoBackup)
{
    enum Way { HardLink, FolderTakesNoNewFile, OwnerNotKeepable };
    const struct {
        const char* name;
        Way way;
    } ways[] = {{"hard link", HardLink}, {"folder takes no new file", FolderTakesNoNewFile},
                {"owner cannot be kept", OwnerNotKeepable}};
    for (const auto& way : ways) {
        for (const bool failing : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (failing ? ", failing" : ", whole"));
            if (way.way == OwnerNotKeepable && ::geteuid() != 0)
                continue;   // without root no file of another owner can be made
            TempFolder place;
            const std::string games = place / "games";
            const std::string temporary = place / "tmp";
            ::mkdir(games.c_str(), 0777);
            ::mkdir(temporary.c_str(), 0777);
            ::chmod(games.c_str(), 0777);
            ::chmod(temporary.c_str(), 0777);
            const std::string target = games + "/game.prg";
            WriteBytes(target, OldContent);
            ::chmod(target.c_str(), 0666);
            // An hour ago: a failed save that put the old content back leaves that time.
            const timespec anHourAgo[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
            ::utimensat(AT_FDCWD, target.c_str(), anHourAgo, 0);
            if (way.way == HardLink)
                ::link(target.c_str(), (games + "/other-name.prg").c_str());
            if (way.way == FolderTakesNoNewFile) {
                ::chmod(games.c_str(), 0555);
                if (::geteuid() == 0)
                    ::chown(target.c_str(), test::UnprivilegedId, test::UnprivilegedId);
            }
            const ino_t inode = StatOf(target).st_ino;
            const bool unprivileged = way.way != HardLink;

            const int code = RunInChild(
                [&] {
                    ::setenv("TMPDIR", temporary.c_str(), 1);
                    if (failing)
                        FailWritesInto(inode, 5000);
                    return FailureCodeOf([&] { ReplaceFileContents(target, NewContent); });
                },
                unprivileged);
            ::chmod(games.c_str(), 0777);

            EXPECT_EQ(code, failing ? ioDiskFull : 0);
            EXPECT_EQ(ReadBytes(target), failing ? OldContent : NewContent);
            EXPECT_EQ(StatOf(target).st_ino, inode);
            // Only the file's owner may set its time: for another's file it is the time of the failure.
            if (failing && way.way != OwnerNotKeepable) {
                EXPECT_EQ(StatOf(target).st_mtim.tv_sec, anHourAgo[1].tv_sec);
            }
            if (way.way == HardLink) {
                EXPECT_EQ(ReadBytes(games + "/other-name.prg"), ReadBytes(target));
            }
            const auto expected = way.way == HardLink ? std::vector<std::string>{"game.prg", "other-name.prg"}
                                                      : std::vector<std::string>{"game.prg"};
            EXPECT_EQ(FolderEntries(games), expected);
            EXPECT_TRUE(FolderEntries(temporary).empty());
        }
    }
}

// A save killed (kill -9) while it rewrites a file in a folder that takes no new file: the backup, the
// only whole copy of the old content, lies in the user's own folder under the file's identity, and is
// found from any name of the file, as a backup beside a file is.
TEST_F(SaveInPlaceTest, AKilledSaveInAFolderThatTakesNoNewFileLeavesABackupThatTheFileFinds)
{
    const std::string games = folder / "games";
    const std::string data = folder / "data";
    for (const std::string& made : {games, data}) {
        ::mkdir(made.c_str(), 0777);
        ::chmod(made.c_str(), 0777);
    }
    const std::string target = games + "/game.prg";
    WriteBytes(target, OldContent);
    ::chmod(target.c_str(), 0666);
    if (::geteuid() == 0)
        ::chown(target.c_str(), test::UnprivilegedId, test::UnprivilegedId);
    ::link(target.c_str(), (games + "/other-name.prg").c_str());
    ::chmod(games.c_str(), 0555);
    const ino_t inode = StatOf(target).st_ino;
    const char* dataBefore = std::getenv("XDG_DATA_HOME");
    const std::string previousData = dataBefore ? dataBefore : "";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);

    RunInChild([&] {
        SetWriteCallForTests([=, written = std::size_t(0)](int fd, const void* bytes, std::size_t count) mutable {
            struct stat info {};
            ::fstat(fd, &info);
            if (info.st_ino == inode && (written += count) > 5000)
                std::raise(SIGKILL);
            return ::write(fd, bytes, count);
        });
        ReplaceFileContents(target, NewContent);
        return 0;
    });
    ::chmod(games.c_str(), 0777);

    const std::vector<std::string> backups = AbandonedBackups(target);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(backups[0].starts_with(data + "/zq-edit/backups/zq-")) << backups[0];
    EXPECT_EQ(ReadBytes(backups[0]), OldContent);
    EXPECT_EQ(AbandonedBackups(games + "/other-name.prg"), backups);
    EXPECT_EQ(StatOf(data + "/zq-edit/backups").st_mode & 0777, 0700u);
    if (dataBefore)
        ::setenv("XDG_DATA_HOME", previousData.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// A rewrite in place whose writing back fails as well: the failure names the backup, which is kept.
TEST_F(SaveInPlaceTest, WhenTheOldContentCannotGoBackTheFailureNamesTheBackupThatHoldsIt)
{
    const std::string target = folder / "game.prg";
    WriteBytes(target, OldContent);
    ::link(target.c_str(), (folder / "other-name.prg").c_str());
    const ino_t inode = StatOf(target).st_ino;
    SetWriteCallForTests([=, written = std::size_t(0)](int fd, const void* bytes, std::size_t count) mutable -> ssize_t {
        struct stat info {};
        ::fstat(fd, &info);
        if (info.st_ino == inode && (written += count) > 5000) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, bytes, count);
    });
    std::string backup;
    try {
        ReplaceFileContents(target, NewContent);
        ADD_FAILURE() << "the save went through";
    } catch (const OldContentInBackup& failure) {
        EXPECT_EQ(failure.Code(), ioDiskFull);
        backup = failure.BackupPath();
    }
    SetWriteCallForTests(nullptr);
    EXPECT_EQ(backup, folder / ".game.prg.backup-" + std::to_string(::getpid()) + "-0");
    EXPECT_EQ(ReadBytes(backup), OldContent);
}

// A close that fails once the new content has reached the disk: a rewrite in place has then finished
// and reports success; a save by rename, whose new file has not yet taken the old one's place, fails
// and leaves the old content.
TEST_F(SaveInPlaceTest, ACloseThatFailsAfterTheSyncFailsOnlyASaveThatIsNotInPlaceYet)
{
    for (const bool hardLink : {true, false}) {
        SCOPED_TRACE(hardLink ? "in place" : "by rename");
        TempFolder place;
        const std::string target = place / "game.prg";
        WriteBytes(target, OldContent);
        if (hardLink)
            ::link(target.c_str(), (place / "other-name.prg").c_str());
        SetCloseCallForTests([](int fd) {
            ::close(fd);
            errno = EIO;
            return -1;
        });
        const int code = FailureCodeOf([&] { ReplaceFileContents(target, NewContent); });
        SetCloseCallForTests(nullptr);
        EXPECT_EQ(code, hardLink ? 0 : EIO);
        EXPECT_EQ(ReadBytes(target), hardLink ? NewContent : OldContent);
    }
}

// A file whose path comes within a few bytes of the host's limit: the save's own files, whose names are
// longer than the file's, are named relative to its folder, so the file is written as it is read.
TEST_F(SaveInPlaceTest, AFileWhosePathIsNearTheHostsLimitIsSaved)
{
    std::string path = folder.Path();
    while (path.size() + 1 + 100 + 1 + 60 < PATH_MAX - 6) {
        path += "/" + std::string(100, 'd');
        ::mkdir(path.c_str(), 0777);
    }
    const std::string target = path + "/" + std::string(PATH_MAX - 6 - path.size() - 1, 'g');
    ASSERT_EQ(target.size(), static_cast<std::size_t>(PATH_MAX - 6));
    for (const bool hardLink : {false, true}) {
        SCOPED_TRACE(hardLink ? "in place" : "by rename");
        WriteBytes(target, OldContent);
        if (hardLink)
            ::link(target.c_str(), (path + "/other-name").c_str());
        EXPECT_EQ(FailureCodeOf([&] { ReplaceFileContents(target, NewContent); }), 0);
        EXPECT_EQ(ReadBytes(target), NewContent);
        const auto expected = hardLink ? std::vector<std::string>{target.substr(path.size() + 1), "other-name"}
                                       : std::vector<std::string>{target.substr(path.size() + 1)};
        EXPECT_EQ(FolderEntries(path), expected);
    }
}

TEST_F(SaveInPlaceTest, AFileThatMayNotBeWrittenInAFolderThatTakesNoNewFileIsDenied)
{
    const std::string target = folder / "game.prg";
    WriteBytes(target, OldContent);
    ::chmod(target.c_str(), 0444);
    ::chmod(folder.Path().c_str(), 0555);
    EXPECT_EQ(RunInChild([&] { return FailureCodeOf([&] { ReplaceFileContents(target, NewContent); }); }),
              ioAccessDenied);
    ::chmod(folder.Path().c_str(), 0777);
    EXPECT_EQ(ReadBytes(target), OldContent);
}

// Saves NewContent over a file holding OldContent in a child process that takes the interruption signals
// as zq-levels does, with the writes going through the seam that setUp (given the old file's inode)
// installs; the child must end by signal, leaving the old content and no file of the save behind.
void ExpectSaveStoppedBySignal(bool hardLink, int signal, const std::function<void(ino_t)>& setUp)
{
    TempFolder place;
    const std::string target = place / "game.prg";
    WriteBytes(target, OldContent);
    if (hardLink)
        ::link(target.c_str(), (place / "other-name.prg").c_str());
    const ino_t inode = StatOf(target).st_ino;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        EndOnInterruptionSignalsBetweenSaves();
        setUp(inode);
        try {
            ReplaceFileContents(target, NewContent);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
    EXPECT_EQ(ReadBytes(target), OldContent);
    const auto expected = hardLink ? std::vector<std::string>{"game.prg", "other-name.prg"}
                                   : std::vector<std::string>{"game.prg"};
    EXPECT_EQ(FolderEntries(place.Path()), expected);
}

// A save interrupted by SIGTERM in the middle of its writing: the program ends by the signal, and the
// file is as it was, with no temporary file or backup left.
TEST_F(SaveInPlaceTest, AnInterruptedSaveCleansUpAndEndsByTheSignal)
{
    for (const bool hardLink : {false, true}) {
        SCOPED_TRACE(hardLink ? "in place" : "by rename");
        ExpectSaveStoppedBySignal(hardLink, SIGTERM, [hardLink](ino_t inode) {
            // The rename path writes into a new file: the writes into any file but the old one stop.
            if (hardLink)
                FailWritesInto(inode, 5000, true);
            else
                FailOneWrite([inode](ino_t written) { return written != inode; }, 5000, true);
        });
    }
}

// A signal that comes while a write is under way, which then goes through in part or in whole: the save
// stops before its next step (the next write, the rename, the removal of the backup), keeps the old
// content and ends the program by the signal.
TEST_F(SaveInPlaceTest, ASignalDuringAWriteThatGoesThroughStillStopsTheSave)
{
    const struct {
        const char* moment;
        std::size_t writtenBeforeSignal;
    } moments[] = {{"midway", 5000}, {"with the last bytes", NewContent.size()}};
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        for (const bool hardLink : {false, true})
            for (const auto& moment : moments) {
                SCOPED_TRACE(std::string(strsignal(signal)) + (hardLink ? ", in place, " : ", by rename, ") +
                             moment.moment);
                const std::size_t room = moment.writtenBeforeSignal;
                ExpectSaveStoppedBySignal(hardLink, signal, [=](ino_t inode) {
                    SetWriteCallForTests([=, written = std::size_t(0)](int fd, const void* data,
                                                                        std::size_t count) mutable -> ssize_t {
                        struct stat info {};
                        ::fstat(fd, &info);
                        // The new content goes into the old file in place, otherwise into a new one.
                        if ((info.st_ino == inode) != hardLink || written >= room)
                            return ::write(fd, data, count);
                        const ssize_t put = ::write(fd, data, std::min(count, room - written));
                        written += static_cast<std::size_t>(put);
                        if (written >= room)
                            std::raise(signal);
                        return put;
                    });
                });
            }
}

// A signal that comes once the new content is in place, during the save or after it has let go, no
// longer stops the save or the program: it reports success.
TEST(SaveInterruptionTest, ASaveThatFinishedReportsSuccess)
{
    enum class Moment { DuringAStoppedSave, DuringAFinishedSave, AfterAFinishedSave };
    const struct {
        const char* name;
        Moment moment;
        bool endsBySignal;
    } cases[] = {{"stopped", Moment::DuringAStoppedSave, true},
                 {"finished", Moment::DuringAFinishedSave, false},
                 {"after the end of a finished save", Moment::AfterAFinishedSave, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            EndOnInterruptionSignalsBetweenSaves();
            {
                SaveInProgress save;
                if (c.moment != Moment::AfterAFinishedSave)
                    std::raise(SIGTERM);
                if (c.moment != Moment::DuringAStoppedSave)
                    save.Finished();
            }
            if (c.moment == Moment::AfterAFinishedSave)
                std::raise(SIGTERM);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (c.endsBySignal)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
}

} // namespace
} // namespace zq
