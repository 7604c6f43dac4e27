#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zq {

// Whether bytes begin as a gzip stream does (its two magic bytes).
bool LooksGzipped(std::span<const std::uint8_t> bytes);

// What a gzip file (one stream or several back to back, as gzip itself writes and reads them) unpacks
// to. Fails with a Failure whose message says what is wrong: a stream that is cut off or damaged, other
// bytes after it, or content of more than limit bytes (unpacking stops there, so a small file that
// would unpack to a huge one costs no more than limit bytes).
std::vector<std::uint8_t> Gunzip(std::span<const std::uint8_t> bytes, std::size_t limit);

// The gzip stream of bytes.
std::vector<std::uint8_t> Gzip(std::span<const std::uint8_t> bytes);

} // namespace zq
