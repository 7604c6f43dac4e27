/*
 * Cuts a byte buffer into rich-text tokens in one forward pass. Next skips line ends, returns
 * braces and runs of plain bytes itself, and hands a backslash to ReadControl; both advance the
 * shared position_. Words and text are views into the caller's buffer, which must outlive the
 * tokens. Once the input is used up, Next gives End.
 */
#include "platform/rtf/RtfTokenizer.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <system_error>

namespace zq::rtf {

namespace {

// Longer control words are not valid; their remaining letters are read and dropped.
constexpr qsizetype kMaxWordLength = 32;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The byte that two hexadecimal digits at first give, or false when they are not two hex digits.
bool ReadHexByte(const char* first, unsigned char& byte)
{
    // from_chars stops at the first character that is no hex digit, so "4g" ends after one and
    // fails the length test.
    const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
    return error == std::errc{} && end == first + 2;
}

} // namespace

RtfToken RtfTokenizer::Next()
{
    RtfToken token;
    while (position_ < bytes_.size()) {
        const char c = bytes_[position_];
        if (c == '\r' || c == '\n') {
            ++position_;
            continue;
        }
        if (c == '{' || c == '}') {
            ++position_;
            token.kind = c == '{' ? RtfToken::GroupStart : RtfToken::GroupEnd;
            return token;
        }
        if (c == '\\')
            return ReadControl();
        // This byte is no delimiter, so the run is never empty. A line end splits it: "ab",
        // newline, "cd" gives two Text tokens.
        const qsizetype start = position_;
        while (position_ < bytes_.size()) {
            const char t = bytes_[position_];
            if (t == '\\' || t == '{' || t == '}' || t == '\r' || t == '\n')
                break;
            ++position_;
        }
        token.kind = RtfToken::Text;
        token.word = bytes_.sliced(start, position_ - start);
        return token;
    }
    return token;
}

RtfToken RtfTokenizer::ReadControl()
{
    RtfToken token;
    ++position_;  // the backslash
    if (position_ >= bytes_.size())
        return token;

    const char first = bytes_[position_];
    if (!IsLetter(first)) {
        ++position_;
        if (first == '\'') {
            unsigned char byte = 0;
            // On failure only the backslash and quote are consumed, so the 4g of \'4g follows as
            // text.
            if (position_ + 1 >= bytes_.size() || !ReadHexByte(bytes_.constData() + position_, byte)) {
                token.kind = RtfToken::Text;  // a broken escape shows nothing
                return token;
            }
            position_ += 2;
            token.kind = RtfToken::HexByte;
            token.byte = byte;
            return token;
        }
        token.kind = RtfToken::ControlSymbol;
        token.symbol = (first == '\r' || first == '\n') ? '\n' : first;
        return token;
    }

    const qsizetype start = position_;
    while (position_ < bytes_.size() && IsLetter(bytes_[position_]))
        ++position_;
    token.kind = RtfToken::ControlWord;
    token.word = bytes_.sliced(start, std::min(position_ - start, kMaxWordLength));

    // A minus counts only before a digit; otherwise it stays in the input.
    const bool negative = position_ + 1 < bytes_.size() && bytes_[position_] == '-'
        && IsDigit(bytes_[position_ + 1]);
    if (negative)
        ++position_;
    if (position_ < bytes_.size() && IsDigit(bytes_[position_])) {
        long long value = 0;
        while (position_ < bytes_.size() && IsDigit(bytes_[position_])) {
            // Stopping at 2147483648, one above INT_MAX, lets a negated value reach INT_MIN
            // exactly and keeps the multiplication from overflowing, however many digits follow.
            value = std::min(value * 10 + (bytes_[position_] - '0'), static_cast<long long>(INT_MAX) + 1);
            ++position_;
        }
        token.hasParameter = true;
        token.parameter = static_cast<int>(std::clamp(negative ? -value : value,
            static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
    }
    // One space ends the word and is dropped; a second one is text.
    if (position_ < bytes_.size() && bytes_[position_] == ' ')
        ++position_;
    return token;
}

void RtfTokenizer::SkipBytes(qint64 count)
{
    // ReadControl has already taken the space after \binN, so counting starts at the first raw
    // byte; a negative count moves nothing.
    position_ += std::clamp<qint64>(count, 0, bytes_.size() - position_);
}

} // namespace zq::rtf
