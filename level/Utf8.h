#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zq {

// The UTF-8 form of a text of single-byte (Latin-1) characters.
std::string Latin1ToUtf8(std::string_view text);

// The characters of a UTF-8 text, or nothing when the text is not valid UTF-8 (overlong forms,
// surrogates and values above U+10FFFF are not).
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// The UTF-8 form of one character.
std::string EncodeUtf8(char32_t character);

} // namespace zq
