/*
 * Reads a file or standard input whole, up to a limit, and passes writes to the safe save. Callers
 * run these steps inside ForFile, which adds the name to a failure.
 */
#include "cli/GameFile.h"

#include <iostream>
#include <unistd.h>

#include "cli/StandardStreams.h"
#include "level/MessageText.h"
#include "platform/BinaryFile.h"

namespace zq::cli {

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, FileAccess access, std::size_t limit)
{
    // The notes come before the open, so they appear even when the file itself cannot be opened,
    // and they do not stop the read.
    for (const std::string& backup : AbandonedBackups(path))
        std::cerr << "zq-levels: note: " << PrintableFileName(path) << ": " << PrintableFileName(backup)
                  << " holds its content from before a save that was cut off; remove it once it is not needed\n";
    BinaryFile file = access == FileAccess::ForUpdate ? BinaryFile::OpenForUpdate(path)
                                                      : BinaryFile::OpenForReading(path);
    auto bytes = file.ReadToEnd(limit);
    file.Close();
    return bytes;
}

std::vector<std::uint8_t> ReadStandardInput(std::size_t limit)
{
    // A closed input has /dev/null in its place by now, so reading it would give empty content
    // instead of a failure.
    if (StandardStreamWasClosed(STDIN_FILENO))
        throw Failure("closed");
    return ReadDescriptorToEnd(STDIN_FILENO, "standard input", limit);
}

void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    ReplaceFileContents(path, bytes);
}

} // namespace zq::cli
