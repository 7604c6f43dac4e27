#pragma once
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace zq {

// How much of a text taken from a file a message shows, in characters.
inline constexpr std::size_t QuotedTextLength = 60;
// How much of a file name a message shows, in characters.
inline constexpr std::size_t FileNameLength = 400;

// Bytes from outside the program (a file's text, a file name) as a message may show them on a
// terminal: printable UTF-8 as it is; control characters, DEL, the C1 controls and bytes that are no
// UTF-8 as \xNN (so that a NUL does not end the message and an escape sequence does not reach the
// terminal); cut after maxCharacters characters with "...".
std::string Printable(std::string_view bytes, std::size_t maxCharacters);

// A file name as messages show it.
std::string PrintableFileName(std::string_view name);

// What a failure says, with the host's own words added to a numbered input/output error:
// "I/O error 40 (Too many levels of symbolic links)".
std::string FailureMessage(const std::exception& failure);

} // namespace zq
