#include "cli/SameFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "level/MessageText.h"

namespace zq::cli {

namespace {

bool SameFile(const struct stat& a, const struct stat& b)
{
    // Both numbers are needed, as an inode number is unique only within its device.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the standard stream fd is a regular file, and which: only a file is there to be lost; a
// terminal, a pipe or the /dev/null that stands in for a closed stream is no file.
bool StandardStreamFile(int fd, struct stat& file)
{
    return ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode);
}

// The file that an output writes to, when it exists: "-" is standard output, whatever it was opened on
// ("> FILE", ">> FILE", "1<> FILE").
bool OutputFile(const std::string& output, struct stat& file)
{
    if (output == StandardStreamArgument)
        return StandardStreamFile(STDOUT_FILENO, file);
    return ::stat(output.c_str(), &file) == 0;
}

std::string OutputName(const std::string& output)
{
    return output == StandardStreamArgument ? "standard output" : PrintableFileName(output);
}

[[noreturn]] void RefuseOutput(const std::string& output, const std::string& input)
{
    throw CommandFailure(OutputName(output) + " is the same file as " + input + "; nothing was written");
}

} // namespace

void RefuseOutputOverInput(const std::string& output, const std::vector<std::string>& inputs)
{
    struct stat written {};
    if (!OutputFile(output, written))
        return;
    for (const auto& input : inputs) {
        struct stat read {};
        if (::stat(input.c_str(), &read) == 0 && SameFile(read, written))
            RefuseOutput(output, PrintableFileName(input));
    }
}

void RefuseOutputOverStandardInput(const std::string& output)
{
    struct stat written {};
    struct stat read {};
    if (OutputFile(output, written) && StandardStreamFile(STDIN_FILENO, read) && SameFile(read, written))
        RefuseOutput(output, "standard input");
}

} // namespace zq::cli
