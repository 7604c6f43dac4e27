#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zq {

// What tells one state of a file on disk from another: which file it is (device and inode), its size
// and its modification time to the nanosecond. Another program that replaces or rewrites the file
// changes at least one of them.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool SameFileAs(const FileStamp& other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file that path names (symbolic links followed), or none when there is no such file.
std::optional<FileStamp> StampOf(const std::string& path);

} // namespace zq
