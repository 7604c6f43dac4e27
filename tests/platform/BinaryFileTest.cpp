/*
 * Checks the file layer against real files: opening and reading, the translation of host errors
 * into failure codes, and a replacement that leaves either the new content or the untouched old
 * file. Faults are raised in three ways: by the state of the folder, by a write hook that stands
 * in for the system call, and by a forked child with fewer rights or lower limits. A child hands
 * back just its exit status, so the expectations run in the parent. Folder listings show that a
 * replacement leaves no extra file behind.
 */
#include "platform/BinaryFile.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "tests/platform/FileFixtures.h"

namespace zq {
namespace {

using namespace test;

TEST(InOutErrorTest, EveryCodeHasItsMessage)
{
    // Codes without a text of their own, here 27 and 18, get a message made from the number.
    const struct {
        int code;
        const char* message;
    } cases[] = {
        {2, "File not found"},   {3, "Invalid filename"},         {4, "Too many open files"},
        {5, "File access denied"}, {100, "Read beyond end of file"}, {101, "Disk full"},
        {27, "I/O error 27"},    {18, "I/O error 18"},
    };
    for (const auto& c : cases) {
        const InOutError failure(c.code);
        EXPECT_EQ(failure.Code(), c.code);
        EXPECT_STREQ(failure.what(), c.message) << "code " << c.code;
    }
}

TEST(MakeInOutErrorTest, MapsHostErrorsOntoTheFailureTable)
{
    TempFolder folder;
    const std::string inExistingFolder = folder / "missing.prg";
    const std::string inMissingFolder = folder / "nowhere/missing.prg";
    // The host errors are passed in rather than provoked, and the named files do not exist. ENOENT
    // depends on the context: opening in a folder that exists means the file is missing, while a
    // missing folder, or ENOENT on Create, means a bad name. A path without a folder counts as
    // lying in the working folder. Errors without an entry keep their host number.
    const struct {
        int hostError;
        FileOperation operation;
        std::string path;
        int code;
    } cases[] = {
        {ENOENT, FileOperation::OpenExisting, inExistingFolder, ioFileNotFound},
        {ENOENT, FileOperation::OpenExisting, "missing-in-working-folder.prg", ioFileNotFound},
        {ENOENT, FileOperation::OpenExisting, inMissingFolder, ioInvalidFilename},
        {ENOENT, FileOperation::Create, inExistingFolder, ioInvalidFilename},
        {ENOTDIR, FileOperation::OpenExisting, inExistingFolder, ioInvalidFilename},
        {ENAMETOOLONG, FileOperation::Create, inExistingFolder, ioInvalidFilename},
        {EMFILE, FileOperation::OpenExisting, inExistingFolder, ioTooManyOpenFiles},
        {ENFILE, FileOperation::Create, inExistingFolder, ioTooManyOpenFiles},
        {EACCES, FileOperation::OpenExisting, inExistingFolder, ioAccessDenied},
        {EPERM, FileOperation::Rename, inExistingFolder, ioAccessDenied},
        {EROFS, FileOperation::Create, inExistingFolder, ioAccessDenied},
        {EISDIR, FileOperation::OpenExisting, inExistingFolder, ioAccessDenied},
        {ENOSPC, FileOperation::Write, inExistingFolder, ioDiskFull},
        {EDQUOT, FileOperation::Sync, inExistingFolder, ioDiskFull},
        {EFBIG, FileOperation::Write, inExistingFolder, EFBIG},
        {EXDEV, FileOperation::Rename, inExistingFolder, EXDEV},
        {EIO, FileOperation::Read, inExistingFolder, EIO},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeInOutError(c.hostError, c.operation, c.path).Code(), c.code)
            << "errno " << c.hostError << " on " << c.path;

    // EIO has the number of "File access denied" but is not that failure.
    EXPECT_STREQ(MakeInOutError(EIO, FileOperation::Read, inExistingFolder).what(), "I/O error 5");
}

TEST(BinaryFileTest, ReadsTheWholeFile)
{
    TempFolder folder;
    std::vector<std::uint8_t> content(200000);
    // The pattern repeats only after 256 bytes, since 7 is odd, so a shift by fewer bytes shows up
    // as wrong values; byte 37 holds 259 - 256 = 3.
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<std::uint8_t>(i * 7);
    WriteBytes(folder / "f", content);

    BinaryFile file = BinaryFile::OpenForUpdate(folder / "f");
    EXPECT_EQ(file.ReadToEnd(content.size()), content);
    file.Close();
}

TEST(BinaryFileTest, OpenFailuresCarryTheirCodes)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    WriteBytes(folder / "file", OldContent);
    EXPECT_EQ(FailureCodeOf([&] { BinaryFile::OpenForUpdate(folder / "missing"); }), ioFileNotFound);
    EXPECT_EQ(FailureCodeOf([&] { BinaryFile::OpenForUpdate(folder / "nowhere/file"); }), ioInvalidFilename);
    // A path that goes through a regular file counts as a bad name, not as a missing file.
    EXPECT_EQ(FailureCodeOf([&] { BinaryFile::OpenForUpdate(folder / "file/below"); }), ioInvalidFilename);
    EXPECT_EQ(FailureCodeOf([&] { BinaryFile::OpenForUpdate(folder / "sub"); }), ioAccessDenied);
}

TEST(BinaryFileTest, ReadOnlyFileCannotBeOpenedForUpdate)
{
    TempFolder folder;
    WriteBytes(folder / "file", OldContent);
    ::chmod((folder / "file").c_str(), 0444);
    // Root passes permission checks whatever the bits say, so the open runs in a child that gives
    // up root. Its exit status carries the failure code back.
    EXPECT_EQ(RunInChild([&] { return FailureCodeOf([&] { BinaryFile::OpenForUpdate(folder / "file"); }); }),
              ioAccessDenied);
}

TEST(BinaryFileTest, TooManyOpenFiles)
{
    TempFolder folder;
    WriteBytes(folder / "file", OldContent);
    // Done in a child, because the lowered limit would otherwise hold for the rest of the test
    // process.
    const int code = RunInChild(
        [&] {
            // Every descriptor below the limit is in use.
            const int lowestFree = ::open("/dev/null", O_RDONLY);
            ::close(lowestFree);
            // open() hands out the lowest free descriptor, and the limit is one above the highest
            // number allowed. If /dev/null got 5, a limit of 5 allows 0 to 4, all taken, so the
            // next open fails.
            const rlimit limit{static_cast<rlim_t>(lowestFree), static_cast<rlim_t>(lowestFree)};
            ::setrlimit(RLIMIT_NOFILE, &limit);
            return FailureCodeOf([&] { BinaryFile::OpenForUpdate(folder / "file"); });
        },
        false);
    EXPECT_EQ(code, ioTooManyOpenFiles);
}

class ReplaceFileContentsTest : public ::testing::Test {
protected:
    // Runs even when a test stops early, so the next test does not call a hook that refers to
    // variables already gone.
    void TearDown() override { SetWriteCallForTests(nullptr); }
    TempFolder folder;
};

TEST_F(ReplaceFileContentsTest, CreatesANewFile)
{
    ReplaceFileContents(folder / "new.prg", NewContent);
    EXPECT_EQ(ReadBytes(folder / "new.prg"), NewContent);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"new.prg"});
}

TEST_F(ReplaceFileContentsTest, KeepsThePermissionBits)
{
    for (const mode_t mode : {0600, 0640, 0755}) {
        const std::string target = folder / "game.prg";
        WriteBytes(target, OldContent);
        ::chmod(target.c_str(), mode);
        ReplaceFileContents(target, NewContent);
        struct stat info {};
        ::stat(target.c_str(), &info);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(ReadBytes(target), NewContent);
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"game.prg"});
    }
}

TEST_F(ReplaceFileContentsTest, WritesThroughASymbolicLinkAndKeepsIt)
{
    std::filesystem::create_directory(folder / "real");
    WriteBytes(folder / "real/game.prg", OldContent);
    std::filesystem::create_symlink("real/game.prg", folder / "relative");
    // chained points to relative, which points to real/game.prg. The relative target counts from
    // the link's own folder, not from the working folder.
    std::filesystem::create_symlink(folder / "relative", folder / "chained");

    ReplaceFileContents(folder / "chained", NewContent);

    // Renaming a new file onto the link's own name would turn the link into a plain file, so the
    // save has to follow both links first.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "chained"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "relative"));
    EXPECT_EQ(ReadBytes(folder / "real/game.prg"), NewContent);
    EXPECT_EQ(FolderEntries(folder / "real"), std::vector<std::string>{"game.prg"});
}

TEST_F(ReplaceFileContentsTest, FailsWithoutWritingForAMissingFolderOrAFolderTarget)
{
    std::filesystem::create_directory(folder / "sub");
    EXPECT_EQ(FailureCodeOf([&] { ReplaceFileContents(folder / "nowhere/game.prg", NewContent); }),
              ioInvalidFilename);
    EXPECT_EQ(FailureCodeOf([&] { ReplaceFileContents(folder / "sub", NewContent); }), ioAccessDenied);
    // Leftovers could lie beside the folder target or inside it, so both places are listed.
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"sub"});
    EXPECT_TRUE(FolderEntries(folder / "sub").empty());
}

TEST_F(ReplaceFileContentsTest, ReadOnlyTargetFailsBeforeAnythingIsWritten)
{
    const std::string target = folder / "game.prg";
    WriteBytes(target, OldContent);
    ::chmod(target.c_str(), 0444);
    // The folder itself is writable: only the target's own permission stops the save.
    const int code = RunInChild([&] {
        // A write through the hook ends the child with status 200, which cannot be mistaken for
        // the access-denied code 5.
        SetWriteCallForTests([](int, const void*, std::size_t) -> ssize_t { ::_exit(200); });
        return FailureCodeOf([&] { ReplaceFileContents(target, NewContent); });
    });
    EXPECT_EQ(code, ioAccessDenied);
    EXPECT_EQ(ReadBytes(target), OldContent);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"game.prg"});
}

TEST_F(ReplaceFileContentsTest, AFailedWriteLeavesTheOldFileWhole)
{
    // Each fault strikes once 5,000 bytes have been written.
    const struct {
        const char* fault;
        int hostError;  // 0: the write makes no progress
        int code;
    } cases[] = {
        {"no space left", ENOSPC, ioDiskFull},
        {"quota exceeded", EDQUOT, ioDiskFull},
        {"short write", 0, ioDiskFull},
        {"file too large", EFBIG, EFBIG},
    };
    const std::string target = folder / "game.prg";
    for (const auto& c : cases) {
        WriteBytes(target, OldContent);
        // Bytes still accepted before the fault. They really reach the descriptor, so the failure
        // comes with part of the new content already written.
        std::size_t room = 5000;
        SetWriteCallForTests([&](int fd, const void* data, std::size_t count) -> ssize_t {
            if (room == 0) {
                // In the case of no progress errno becomes 0 and the call returns 0, so the
                // disk-full answer must come from the missing progress and not from an error
                // number.
                errno = c.hostError;
                return c.hostError ? -1 : 0;
            }
            const ssize_t written = ::write(fd, data, std::min(count, room));
            room -= static_cast<std::size_t>(written);
            return written;
        });
        const int code = FailureCodeOf([&] { ReplaceFileContents(target, NewContent); });
        // Cleared before the pass ends, because the lambda refers to room and c, which belong to
        // this pass.
        SetWriteCallForTests(nullptr);
        EXPECT_EQ(code, c.code) << c.fault;
        EXPECT_EQ(ReadBytes(target), OldContent) << c.fault;
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"game.prg"}) << c.fault;
    }
}

TEST_F(ReplaceFileContentsTest, PartialWritesAreContinued)
{
    // NewContent has 20,000 bytes, so at 999 a call it takes at least 21 calls: 20 give 19,980 and
    // one more the last 20.
    SetWriteCallForTests([](int fd, const void* data, std::size_t count) {
        return ::write(fd, data, std::min<std::size_t>(count, 999));
    });
    ReplaceFileContents(folder / "game.prg", NewContent);
    EXPECT_EQ(ReadBytes(folder / "game.prg"), NewContent);
}

TEST_F(ReplaceFileContentsTest, FileSizeLimitOfTheHostIsReportedWithItsNumber)
{
    const std::string target = folder / "game.prg";
    WriteBytes(target, OldContent);
    const int code = RunInChild(
        [&] {
            // By default SIGXFSZ ends the process when a write passes the size limit; with the
            // signal ignored, the write fails with EFBIG instead.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            return FailureCodeOf([&] { ReplaceFileContents(target, NewContent); });
        },
        false);
    EXPECT_EQ(code, EFBIG);
    EXPECT_EQ(ReadBytes(target), OldContent);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"game.prg"});
}

} // namespace
} // namespace zq
