/*
 * Keeps a command from overwriting what it reads. Named inputs are compared by path; standard
 * input has no path, so its open descriptor is compared instead.
 */
#include "cli/SameFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "level/MessageText.h"
#include "platform/SameFile.h"

namespace zq::cli {

namespace {

bool SameFile(const struct stat& a, const struct stat& b)
{
    // Both numbers are needed, as an inode number is unique only within its device.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

[[noreturn]] void RefuseOutput(const std::string& output, const std::string& input)
{
    throw CommandFailure(PrintableFileName(output) + " is the same file as " + input + "; nothing was written");
}

} // namespace

void RefuseOutputOverInput(const std::string& output, const std::vector<std::string>& inputs)
{
    struct stat written {};
    // "-" means the stream and not a file of that name. When stat fails on the output, there is no
    // file to compare, and a real problem with it is left to the output's own check.
    if (output == StandardStreamArgument || ::stat(output.c_str(), &written) != 0)
        return;
    for (const auto& input : inputs) {
        if (IsSameFile(input, output))
            RefuseOutput(output, PrintableFileName(input));
    }
}

void RefuseOutputOverStandardInput(const std::string& output)
{
    struct stat written {};
    struct stat read {};
    // Only a regular file given as standard input is there to be lost; a terminal or a pipe is no file.
    if (output != StandardStreamArgument && ::stat(output.c_str(), &written) == 0 && ::fstat(STDIN_FILENO, &read) == 0 && S_ISREG(read.st_mode) &&
        SameFile(read, written))
        RefuseOutput(output, "standard input");
}

} // namespace zq::cli
