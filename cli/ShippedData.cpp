/*
 * Finds the shipped data relative to the running program, whose path /proc/self/exe gives; when
 * that cannot be read, or the first tile is not found there, the source folder is the answer.
 */
#include "cli/ShippedData.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

#include "picture/Tiles.h"

namespace zq::cli {

std::string ShippedDataFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Trailing slashes go, but a lone "/" stays.
        std::string installed =
            (program.parent_path() / ZQ_INSTALLED_DATA_FROM_BIN).lexically_normal().string();
        while (installed.size() > 1 && installed.ends_with('/')) installed.pop_back();
        struct stat status {};
        if (::stat(TilePath(installed, 0).c_str(), &status) == 0)
            return installed;
    }
    return ZQ_SOURCE_DATA_DIR;
}

} // namespace zq::cli
