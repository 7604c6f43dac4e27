/*
 * Compares device and inode when both paths can be examined, and otherwise falls back to comparing
 * the resolved path names.
 */
#include "platform/SameFile.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace zq {

bool IsSameFile(const std::string& first, const std::string& second)
{
    struct stat firstStatus {};
    struct stat secondStatus {};
    if (::stat(first.c_str(), &firstStatus) == 0 && ::stat(second.c_str(), &secondStatus) == 0)
        return firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
    std::error_code firstError;
    std::error_code secondError;
    const std::filesystem::path firstPath = std::filesystem::weakly_canonical(first, firstError);
    const std::filesystem::path secondPath = std::filesystem::weakly_canonical(second, secondError);
    // A path that cannot be resolved counts as different, even from an identical spelling.
    return !firstError && !secondError && firstPath == secondPath;
}

} // namespace zq
