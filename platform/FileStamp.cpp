/*
 * Fills a file's stamp from a single stat call.
 */
#include "platform/FileStamp.h"

#include <sys/stat.h>

namespace zq {

std::optional<FileStamp> StampOf(const std::string& path)
{
    struct stat info {};
    // Any failure gives no stamp, a folder that may not be searched as much as a missing file.
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::uint64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
                     static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

} // namespace zq
