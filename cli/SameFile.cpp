#include "cli/SameFile.h"

#include <sys/stat.h>

#include "cli/Commands.h"
#include "level/MessageText.h"
#include "platform/SameFile.h"

namespace zq::cli {

void RefuseOutputOverInput(const std::string& output, const std::vector<std::string>& inputs)
{
    struct stat written {};
    if (::stat(output.c_str(), &written) != 0)
        return;
    for (const auto& input : inputs) {
        if (IsSameFile(input, output))
            throw CommandFailure(PrintableFileName(output) + " is the same file as " + PrintableFileName(input) +
                                 "; nothing was written");
    }
}

} // namespace zq::cli
