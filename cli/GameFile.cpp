#include "cli/GameFile.h"

#include <unistd.h>

#include "cli/StandardStreams.h"
#include "platform/BinaryFile.h"

namespace zq::cli {

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, FileAccess access, std::size_t limit)
{
    BinaryFile file = access == FileAccess::ForUpdate ? BinaryFile::OpenForUpdate(path)
                                                      : BinaryFile::OpenForReading(path);
    auto bytes = file.ReadToEnd(limit);
    file.Close();
    return bytes;
}

std::vector<std::uint8_t> ReadStandardInput(std::size_t limit)
{
    if (StandardStreamWasClosed(STDIN_FILENO))
        throw Failure("closed");
    return ReadDescriptorToEnd(STDIN_FILENO, "standard input", limit);
}

void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    ReplaceFileContents(path, bytes);
}

} // namespace zq::cli
