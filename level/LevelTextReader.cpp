#include "level/LevelTextReader.h"

#include <charconv>
#include <optional>
#include <vector>

#include "level/GameFileReadBack.h"
#include "level/LevelTextFormat.h"
#include "level/MessageText.h"
#include "level/Utf8.h"

namespace zq {

LevelTextMistake::LevelTextMistake(int line, const std::string& what)
    : Failure("line " + std::to_string(line) + ": " + what), line_(line)
{
}

namespace {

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
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const auto end = text.data() + text.size();
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

struct Line {
    int number;
    std::string_view text;   // without surrounding white space
};

// The lines that carry content, in order: blank lines and comments are skipped.
class LineReader {
public:
    explicit LineReader(std::string_view text)
    {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        if (text.starts_with(byteOrderMark))
            text.remove_prefix(byteOrderMark.size());
        while (!text.empty()) {
            const auto end = text.find('\n');
            lines_.push_back(text.substr(0, end));
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        }
    }

    // The next line with content; a text that ends instead is a mistake, told with what was expected.
    Line Next(const std::string& expected)
    {
        if (auto line = NextOrEnd())
            return *line;
        throw LevelTextMistake(static_cast<int>(lines_.size()) + 1, "the text ends where " + expected +
                                                                        " should follow");
    }

    std::optional<Line> NextOrEnd()
    {
        while (next_ < lines_.size()) {
            const int number = static_cast<int>(++next_);
            const std::string_view raw = lines_[next_ - 1];
            // Each line by itself: a sequence cut off by the end of the line is a mistake.
            if (!DecodeUtf8(raw))
                throw LevelTextMistake(number, "the line is not valid UTF-8 text");
            const std::string_view text = Trimmed(raw);
            if (!text.empty() && text.front() != CommentMark)
                return Line{number, text};
        }
        return std::nullopt;
    }

private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

// The value of a "key: value" line, which must carry the expected key.
std::string_view FieldValue(const Line& line, std::string_view key)
{
    const std::string prefix = std::string(key) + ":";
    if (!line.text.starts_with(prefix))
        throw LevelTextMistake(line.number, "expected " + Quoted(prefix) + ", found " + Quoted(line.text));
    return Trimmed(line.text.substr(prefix.size()));
}

bool LivesOf(const Line& line)
{
    const std::string_view value = FieldValue(line, LivesKey);
    if (value == LivesOn)
        return true;
    if (value == LivesOff)
        return false;
    throw LevelTextMistake(line.number, "the unlimited lives are \"on\" or \"off\", not " + Quoted(value));
}

bool ReadLives(LineReader& lines)
{
    return LivesOf(lines.Next(Quoted(std::string(LivesKey) + ":")));
}

// The number of a "level N" line, or nothing for another line.
std::optional<int> LevelNumberOf(const Line& line)
{
    const std::string keyword = std::string(LevelKeyword) + " ";
    return line.text.starts_with(keyword) ? WholeNumber(Trimmed(line.text.substr(keyword.size()))) : std::nullopt;
}

void ReadLevelHeader(LineReader& lines, int level)
{
    const std::string header = std::string(LevelKeyword) + " " + std::to_string(level);
    const Line line = lines.Next(Quoted(header));
    if (LevelNumberOf(line) != level)
        throw LevelTextMistake(line.number, "expected " + Quoted(header) + ", found " + Quoted(line.text));
}

std::string ReadName(LineReader& lines, int level)
{
    const Line line = lines.Next("the name of level " + std::to_string(level));
    const std::string_view value = FieldValue(line, NameKey);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        throw LevelTextMistake(line.number, "the name must stand in double quotes: " + Quoted(NameKey) +
                                                ": \"ABCDE\"");
    const std::u32string name = DecodeUtf8(value.substr(1, value.size() - 2)).value_or(std::u32string());
    if (name.size() > NameLength)
        throw LevelTextMistake(line.number, "the name " + Printable(value, QuotedTextLength) + " is longer than " +
                                                std::to_string(NameLength) + " characters");
    const auto& readBack = ReadBackThroughGameFile().nameCharacter;
    std::string stored;
    for (const char32_t c : name) {
        if (c > 255 || readBack[c] != c)
            throw LevelTextMistake(line.number, "the game cannot keep the character " +
                                                    Quoted(EncodeUtf8(c)) +
                                                    " in a name; names hold blanks, A to Z, [, 0 to 9 "
                                                    "and f to y");
        stored.push_back(static_cast<char>(c));
    }
    // A shorter name is filled up with blanks, as the name entry of the editor does.
    stored.resize(NameLength, ' ');
    return stored;
}

std::uint8_t ReadAttribute(LineReader& lines, const AttributeField& field,
                           const std::array<std::uint8_t, 256>& readBack, int level)
{
    const Line line = lines.Next("the " + std::string(field.description) + " of level " +
                                 std::to_string(level));
    const std::string_view value = FieldValue(line, field.key);
    for (std::size_t index = 0; index < field.items.size(); ++index)
        if (value == field.items[index])
            return static_cast<std::uint8_t>(index + static_cast<std::size_t>(field.firstItemValue));
    const auto number = WholeNumber(value);
    if (!number || *number > 255) {
        std::string items;
        for (const auto item : field.items)
            items += Quoted(item) + ", ";
        throw LevelTextMistake(line.number, Quoted(value) + " is no " + std::string(field.description) +
                                                "; write one of " + items +
                                                "or a number from 0 to 255");
    }
    const auto held = static_cast<std::uint8_t>(*number);
    if (readBack[held] != held) {
        const auto item = ItemText(field, readBack[held]);
        throw LevelTextMistake(line.number, "the game file cannot keep the " +
                                                std::string(field.description) + " " +
                                                std::to_string(held) + ": it reads back as " +
                                                (item ? Quoted(*item) : std::to_string(readBack[held])));
    }
    return held;
}

void ReadRows(LineReader& lines, LevelSet& levels, int level)
{
    for (int row = 0; row < GridRows; ++row) {
        const std::string what = "row " + std::to_string(row + 1) + " of level " + std::to_string(level);
        const Line line = lines.Next(what);
        if (line.text.size() != GridColumns)
            throw LevelTextMistake(line.number, what + " must have " + std::to_string(GridColumns) +
                                                    " bricks, not " + std::to_string(line.text.size()) +
                                                    ": " + Quoted(line.text));
        for (int column = 0; column < GridColumns; ++column) {
            const char c = line.text[static_cast<std::size_t>(column)];
            const auto brick = BrickForCharacter(c);
            if (!brick)
                throw LevelTextMistake(line.number, Quoted(std::string(1, c)) + " in " + what +
                                                        " is no brick; bricks are . (empty), # (grey), "
                                                        "o (coloured) and A (alfal)");
            levels.LevelGrids[CellIndex(level, row, column)] = *brick;
        }
    }
}

// The name, the attributes and the rows of a level, after its "level N" line.
void ReadLevelBody(LineReader& lines, LevelSet& levels, int level)
{
    const auto& readBack = ReadBackThroughGameFile();
    const auto index = static_cast<std::size_t>(level - 1);
    levels.LevelNames[index] = ReadName(lines, level);
    levels.BonusTypes[index] = ReadAttribute(lines, BonusField, readBack.bonusType, level);
    levels.ObjectTypes[index] = ReadAttribute(lines, ObjectField, readBack.objectType, level);
    levels.ShotCounts[index] = ReadAttribute(lines, ShotsField, readBack.shotCount, level);
    ReadRows(lines, levels, level);
}

} // namespace

std::vector<LevelSnapshot> ReadLevelPieces(std::string_view text)
{
    LineReader lines(text);
    std::vector<LevelSnapshot> pieces;
    LevelSet scratch;
    int lineCount = 0;
    while (const auto line = lines.NextOrEnd()) {
        lineCount = line->number;
        if (pieces.empty() && line->text.starts_with(std::string(LivesKey) + ":")) {
            LivesOf(*line);   // checked, and read over: pasting changes levels only
            continue;
        }
        const auto number = LevelNumberOf(*line);
        if (!number || *number < 1 || *number > LevelCount)
            throw LevelTextMistake(line->number, "expected \"level N\" with N from 1 to " +
                                                     std::to_string(LevelCount) + ", found " + Quoted(line->text));
        ReadLevelBody(lines, scratch, *number);
        pieces.push_back(LevelSnapshot::Take(scratch, *number));
    }
    if (pieces.empty())
        throw LevelTextMistake(lineCount + 1, "the text holds no level; a level begins with \"level N\"");
    return pieces;
}

DecodedProgram ReadLevelText(std::string_view text, const LevelSet& base)
{
    DecodedProgram result{base, false};
    LevelSet& levels = result.levels;
    LineReader lines(text);
    result.unlimitedLives = ReadLives(lines);
    for (int level = 1; level <= LevelCount; ++level) {
        ReadLevelHeader(lines, level);
        ReadLevelBody(lines, levels, level);
    }
    if (const auto extra = lines.NextOrEnd())
        throw LevelTextMistake(extra->number, "unexpected text after level " + std::to_string(LevelCount) +
                                                  ": " + Quoted(extra->text));
    return result;
}

} // namespace zq
