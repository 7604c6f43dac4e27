#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zq::cli {

// How a command opens a file it reads. A command that writes the game file back opens it the way the
// editor's load does, for reading and writing, so that a file that may not be written is refused
// ("File access denied") before anything else happens; the others only read.
enum class FileAccess { ReadOnly, ForUpdate };

// The whole content of a regular file of at most limit bytes; failures are the editor's input/output
// failures ("File not found", "Not a regular file", "File too large", ...). A backup of the file that
// a save cut off by a signal or a crash left beside it is named in a note on standard error.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path, FileAccess access, std::size_t limit);

// Everything that standard input holds, at most limit bytes. Standard input that was closed when the
// program started fails with "standard input is closed".
std::vector<std::uint8_t> ReadStandardInput(std::size_t limit);

// Writes a file with the editor's safe save: the old content stays whole until the new one is on disk.
void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace zq::cli
