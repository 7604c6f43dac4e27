#include "cli/GameFile.h"

#include <unistd.h>

#include "platform/BinaryFile.h"

namespace zq::cli {

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, FileAccess access)
{
    BinaryFile file = access == FileAccess::ForUpdate ? BinaryFile::OpenForUpdate(path)
                                                      : BinaryFile::OpenForReading(path);
    auto bytes = file.ReadToEnd();
    file.Close();
    return bytes;
}

std::vector<std::uint8_t> ReadStandardInput()
{
    return ReadDescriptorToEnd(STDIN_FILENO, "standard input");
}

void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    ReplaceFileContents(path, bytes);
}

} // namespace zq::cli
