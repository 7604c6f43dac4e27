#pragma once
#include <chrono>
#include <string>

namespace zq {

// How long a program waits for another one to let go of a file before it gives up.
inline constexpr std::chrono::milliseconds FileLockWait = std::chrono::seconds(10);

// An exclusive lock on an existing file, held from construction to destruction by whoever reads,
// changes and writes it back (zq-levels' commands that change a game file, the editor's save), so that
// two of them never interleave and lose one's update. Such programs take turns; a program that finds
// the file locked waits for at most wait, then fails with "File in use by another program".
//
// The lock belongs to the file that the path names, which a save replaces by a new one under the same
// name: a program that got the lock of a file already replaced takes the lock of its replacement
// instead. A path that names no file, or no regular file, locks nothing: the read or write that follows
// reports what is wrong with it. A symbolic link is followed.
class FileLock {
public:
    explicit FileLock(const std::string& path, std::chrono::milliseconds wait = FileLockWait);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int fd_ = -1;
};

} // namespace zq
