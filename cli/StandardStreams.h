#pragma once
#include <string_view>

namespace zq::cli {

// Notes which of standard input, output and error were closed when the program started and opens
// /dev/null in their place, so that no file the program (or the toolkit) opens later takes number 0,
// 1 or 2 and is read or written as a standard stream. Call it first thing in main.
void HoldStandardStreams();

// Whether the stream of that number (0, 1 or 2) was closed when the program started.
bool StandardStreamWasClosed(int fd);

// Writes all of text to standard output; failures name "standard output": "closed", or the host's
// failure ("Disk full", "I/O error 32 (Broken pipe)").
void WriteStandardOutput(std::string_view text);

} // namespace zq::cli
