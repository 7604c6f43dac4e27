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

// Reads from a descriptor's current position to its end; name is what a failure names.
std::vector<std::uint8_t> ReadDescriptorToEnd(int fd, const std::string& name);

// A file opened by the byte, closed on every path out of its owner.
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

    // Reads from the current position to the end of the file.
    std::vector<std::uint8_t> ReadToEnd();
    void Close();

private:
    BinaryFile(int fd, std::string path);
    int fd_;
    std::string path_;
};

// Replaces the content of the file at path with bytes so that an existing file keeps exactly its old
// bytes after any failure: the bytes go to a new file in the same folder, reach the disk, and only
// then take the old file's place. The file's permission bits are kept; a symbolic link is followed and
// stays a link. A file that may not be written fails with "File access denied" before anything is
// written, a missing folder with "Invalid filename". A device or pipe is written in place.
void ReplaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes);

// A seam for tests: when set, every write of the file layer goes through it instead of write(2). It
// gets the same arguments and answers as write(2) does (setting errno on -1).
using WriteCall = std::function<ssize_t(int fd, const void* data, std::size_t count)>;
void SetWriteCallForTests(WriteCall call);

} // namespace zq
