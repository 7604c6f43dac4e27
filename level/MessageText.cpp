#include "level/MessageText.h"

#include <cstdint>
#include <cstring>

#include "platform/InOutError.h"

namespace zq {
namespace {

// The length of the valid UTF-8 sequence at the start of bytes, or 0 when it starts with no such
// sequence (a stray byte, an overlong form, a surrogate, a code point beyond U+10FFFF, a cut end).
std::size_t Utf8SequenceLength(std::string_view bytes, char32_t& codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, least = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, least = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool IsControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

void AppendEscaped(std::string& text, std::string_view bytes)
{
    constexpr char hex[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto value = static_cast<std::uint8_t>(c);
        text += "\\x";
        text += hex[value >> 4];
        text += hex[value & 0x0F];
    }
}

} // namespace

std::string Printable(std::string_view bytes, std::size_t maxCharacters)
{
    std::string text;
    std::size_t characters = 0;
    while (!bytes.empty()) {
        if (characters == maxCharacters)
            return text + "...";
        char32_t codePoint = 0;
        const std::size_t length = Utf8SequenceLength(bytes, codePoint);
        if (length == 0 || IsControl(codePoint))
            AppendEscaped(text, bytes.substr(0, length == 0 ? 1 : length));
        else
            text.append(bytes.substr(0, length));
        bytes.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    return text;
}

std::string PrintableFileName(std::string_view name)
{
    return Printable(name, FileNameLength);
}

std::string FailureMessage(const std::exception& failure)
{
    const auto* inOut = dynamic_cast<const InOutError*>(&failure);
    // A failure of the table has its own words; "I/O error N" carries the host's error number N.
    std::string message = failure.what();
    if (inOut && message == "I/O error " + std::to_string(inOut->Code()))
        message += std::string(" (") + std::strerror(inOut->Code()) + ")";
    if (const auto* kept = dynamic_cast<const OldContentInBackup*>(&failure))
        message += "; its old content is kept in " + PrintableFileName(kept->BackupPath());
    return message;
}

} // namespace zq
