// The lock of a file that is read, changed and written back: who finds it held waits and then gives up,
// and the lock taken after a save that replaced the file is the replacement's.
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/BinaryFile.h"
#include "platform/FileLock.h"
#include "tests/platform/FileFixtures.h"

namespace zq {
namespace {

using test::TempFolder;
using test::WriteBytes;

constexpr auto ShortWait = std::chrono::milliseconds(100);

// Whether the file that path names now can be locked by someone else at this moment.
bool LockableNow(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const bool lockable = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return lockable;
}

TEST(FileLockTest, AHeldLockMakesTheNextOneWaitAndFail)
{
    TempFolder folder;
    const std::string game = folder / "game.prg";
    WriteBytes(game, std::vector<std::uint8_t>(100, 1));
    {
        const FileLock held(game);
        EXPECT_FALSE(LockableNow(game));
        try {
            const FileLock second(game, ShortWait);
            ADD_FAILURE() << "locked twice";
        } catch (const InOutError& failure) {
            EXPECT_EQ(failure.Code(), ioFileInUse);
            EXPECT_STREQ(failure.what(), "File in use by another program");
        }
    }
    EXPECT_TRUE(LockableNow(game));
}

TEST(FileLockTest, TheLockTakenAfterASaveIsTheReplacementsLock)
{
    for (const bool otherName : {false, true}) {
        SCOPED_TRACE(otherName ? "rewritten in place" : "replaced by rename");
        TempFolder folder;
        const std::string game = folder / "game.prg";
        WriteBytes(game, std::vector<std::uint8_t>(100, 1));
        if (otherName)
            ::link(game.c_str(), (folder / "other.prg").c_str());
        std::optional<FileLock> first(std::in_place, game);
        std::optional<FileLock> second;
        std::thread waiting([&] { second.emplace(game); });
        // The second waits on the file as it was; the first saves and lets go.
        ::usleep(100'000);
        ReplaceFileContents(game, std::vector<std::uint8_t>(100, 2));
        first.reset();
        waiting.join();
        EXPECT_FALSE(LockableNow(game)) << "the second holds the lock of a file the name no longer names";
    }
}

TEST(FileLockTest, WhatIsNoRegularFileLocksNothing)
{
    TempFolder folder;
    ::mkfifo((folder / "fifo").c_str(), 0644);
    for (const std::string& path : {folder / "missing.prg", folder / "fifo", folder.Path()}) {
        SCOPED_TRACE(path);
        EXPECT_NO_THROW(FileLock lock(path, ShortWait));
    }
}

} // namespace
} // namespace zq
