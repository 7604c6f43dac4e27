#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/InOutError.h"

namespace zq {

// Which kind of call failed: the same host error means different things for an open of an existing
// file, a create, a read or a write (a missing entry on open is "File not found" or, when a folder
// on the path is missing, "Invalid filename").
enum class FileOperation { OpenExisting, Create, Read, Write, Close, Rename, Sync };

// The input/output failure that a host error number (errno) gives for an operation on a path.
InOutError MakeInOutError(int hostError, FileOperation operation, const std::string& path);

// Reads from a descriptor's current position to its end; name is what a failure names. More than
// limit bytes fail with "File too large" once the limit is passed, without reading further.
std::vector<std::uint8_t> ReadDescriptorToEnd(int fd, const std::string& name, std::size_t limit);

// A file opened by the byte, closed on every path out of its owner. Only regular files are opened: a
// device or a pipe, which may never end or never answer, fails at once with "Not a regular file"
// (the open itself does not wait for a pipe's other end).
class BinaryFile {
public:
    // Opens an existing file for reading and writing, as the game file is opened for a load: a file
    // that may not be written fails with "File access denied".
    static BinaryFile OpenForUpdate(const std::string& path);
    // Opens an existing file for reading only, for whoever only looks at a game file.
    static BinaryFile OpenForReading(const std::string& path);

    BinaryFile(BinaryFile&& other) noexcept;
    BinaryFile& operator=(BinaryFile&&) = delete;
    ~BinaryFile();

    // Reads from the current position to the end of the file; a file longer than limit bytes fails
    // with "File too large".
    std::vector<std::uint8_t> ReadToEnd(std::size_t limit);
    void Close();

private:
    static BinaryFile OpenRegularFile(const std::string& path, int access);
    BinaryFile(int fd, std::string path);
    int fd_;
    std::string path_;
};

// Replaces the content of the file at path with bytes so that an existing file keeps exactly its old
// bytes after any failure. As a rule the bytes go to a new file in the same folder (".NAME.save-PID-N"),
// reach the disk, and only then take the old file's place, with the old file's owner, group and
// permission bits. Where that new file could not keep the owner or group, where the file has other
// names (hard links) that must see the new content, or where the folder takes no new file, the file
// is rewritten in place instead: its old content is first copied to a backup that reaches the disk, and
// is written back after any failure; the backup is removed once the file is whole again. The backup is
// ".NAME.backup-PID-N" beside the file or, when its folder takes no new file, "zq-DEV-INODE.backup-PID-N"
// (the file's identity) in a folder of the user's own: $XDG_DATA_HOME/zq-edit/backups (by default
// ~/.local/share/zq-edit/backups), or the temporary folder ($TMPDIR, /tmp) where that cannot be made.
// The extended attributes (an access control list among them) go with the new file; where they cannot,
// the file is rewritten in place too.
//
// A symbolic link is followed and stays a link. A file that may not be written fails with "File
// access denied" before anything is written, a missing folder with "Invalid filename". A device or
// pipe is written in place. A replacement file left beside the target by a process that no longer
// runs is removed.
void ReplaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes);

// The backups of the file at path (beside it, or under its identity in the user's own folders) that a
// rewrite in place of a process no longer running left behind: it was ended before it could write the old content back or remove the
// backup, so the backup may be the only whole copy of the old content. They are kept for the user.
std::vector<std::string> AbandonedBackups(const std::string& path);

// Fails as ReplaceFileContents(path, ...) would fail before it writes anything: a folder or a file that
// may not be written with "File access denied", a missing folder with "Invalid filename"; a file that
// does not exist yet passes where its folder takes a new file (else "File access denied").
void CheckReplaceable(const std::string& path);

// A seam for tests: when set, every write of the file layer goes through it instead of write(2). It
// gets the same arguments and answers as write(2) does (setting errno on -1).
using WriteCall = std::function<ssize_t(int fd, const void* data, std::size_t count)>;
void SetWriteCallForTests(WriteCall call);

// The same for the closes whose failure the file layer reports, instead of close(2).
using CloseCall = std::function<int(int fd)>;
void SetCloseCallForTests(CloseCall call);

} // namespace zq
