/*
 * Cuts a level text into lines and hands out those with content, numbered as in the text so that
 * messages can point at them. The constructor only splits; NextOrEnd checks, trims and skips when
 * a line is asked for. The lines are views, so the caller's text must outlive the reader and the
 * lines it returned.
 */
#include "level/LevelTextLines.h"

#include "level/LevelTextFormat.h"
#include "level/LevelTextReader.h"
#include "level/MessageText.h"
#include "level/Utf8.h"

namespace zq {

std::string Quoted(std::string_view text)
{
    return "\"" + Printable(text, QuotedTextLength) + "\"";
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    // A character other than white space exists here, so the second search finds one too: "  ab "
    // gives first 2, last 3 and length 2.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

TextLineReader::TextLineReader(std::string_view text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Without a line break, end is npos and substr takes the rest. A break at the very end
        // adds no empty line: "a\nb\n" gives two lines.
        lines_.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

TextLine TextLineReader::Next(const std::string& expected)
{
    if (auto line = NextOrEnd())
        return *line;
    throw LevelTextMistake(EndLineNumber(), "the text ends where " + expected + " should follow");
}

std::optional<TextLine> TextLineReader::NextOrEnd()
{
    while (next_ < lines_.size()) {
        const int number = static_cast<int>(++next_);
        const std::string_view raw = lines_[next_ - 1];
        // Each line by itself: a sequence cut off by the end of the line is a mistake.
        if (!DecodeUtf8(raw))
            throw LevelTextMistake(number, "the line is not valid UTF-8 text");
        const std::string_view text = Trimmed(raw);
        if (!text.empty() && text.front() != CommentMark)
            return TextLine{number, text};
    }
    return std::nullopt;
}

BrickCode BrickInRow(const TextLine& line, int column, const std::string& what)
{
    // The column must lie inside the line; ReadRows checks the length before it calls this.
    const char c = line.text[static_cast<std::size_t>(column)];
    const auto brick = BrickForCharacter(c);
    if (!brick)
        throw LevelTextMistake(line.number, Quoted(std::string(1, c)) + " in " + what +
                                                " is no brick; bricks are . (empty), # (grey), "
                                                "o (coloured) and A (alfal)");
    return *brick;
}

} // namespace zq
