#include "cli/SameFile.h"

#include <sys/stat.h>

#include "cli/Commands.h"
#include "level/MessageText.h"

namespace zq::cli {

void RefuseOutputOverInput(const std::string& output, const std::vector<std::string>& inputs)
{
    struct stat written {};
    if (::stat(output.c_str(), &written) != 0)
        return;
    for (const auto& input : inputs) {
        struct stat read {};
        if (::stat(input.c_str(), &read) == 0 && read.st_dev == written.st_dev && read.st_ino == written.st_ino)
            throw CommandFailure(PrintableFileName(output) + " is the same file as " + PrintableFileName(input) +
                                 "; nothing was written");
    }
}

} // namespace zq::cli
