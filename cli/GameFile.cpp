#include "cli/GameFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/BinaryFile.h"

namespace zq::cli {
namespace {

std::vector<std::uint8_t> ReadDescriptorToEnd(int fd, const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw MakeInOutError(errno, FileOperation::Read, path);
        if (count == 0)
            return bytes;
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
}

} // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, FileAccess access)
{
    if (access == FileAccess::ForUpdate) {
        BinaryFile file = BinaryFile::OpenForUpdate(path);
        auto bytes = file.ReadToEnd();
        file.Close();
        return bytes;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw MakeInOutError(errno, FileOperation::OpenExisting, path);
    try {
        auto bytes = ReadDescriptorToEnd(fd, path);
        ::close(fd);
        return bytes;
    } catch (...) {
        ::close(fd);
        throw;
    }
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
