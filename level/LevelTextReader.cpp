/*
 * Parses the level text form, either as a complete set of 32 levels or as separate level pieces,
 * and throws a LevelTextMistake at the first line it cannot accept. Both ways share ReadLevelBody,
 * which draws its lines from one TextLineReader in a fixed order: name, bonus, object, shots,
 * rows. Name characters and attributes written as numbers are checked against
 * ReadBackThroughGameFile, so those that would come back changed are refused. Results are built in
 * local objects, so a mistake leaves the caller with no half-read levels.
 */
#include "level/LevelTextReader.h"

#include <charconv>
#include <optional>
#include <vector>

#include "level/GameFileReadBack.h"
#include "level/LevelTextFormat.h"
#include "level/LevelTextLines.h"
#include "level/MessageText.h"
#include "level/Utf8.h"

namespace zq {

LevelTextMistake::LevelTextMistake(int line, const std::string& what)
    : Failure("line " + std::to_string(line) + ": " + what), line_(line)
{
}

namespace {

std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const auto end = text.data() + text.size();
    // from_chars would accept a minus sign, so signs are turned away first and a result is 0 or
    // more.
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12x" stops before the end, and a number too large for an int sets the error; both count as
    // no number.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The value of a "key: value" line, which must carry the expected key.
std::string_view FieldValue(const TextLine& line, std::string_view key)
{
    // The colon belongs to the prefix, so "name :" does not match, while blanks after the colon
    // are trimmed from the value.
    const std::string prefix = std::string(key) + ":";
    if (!line.text.starts_with(prefix))
        throw LevelTextMistake(line.number, "expected " + Quoted(prefix) + ", found " + Quoted(line.text));
    return Trimmed(line.text.substr(prefix.size()));
}

bool LivesOf(const TextLine& line)
{
    const std::string_view value = FieldValue(line, LivesKey);
    if (value == LivesOn)
        return true;
    if (value == LivesOff)
        return false;
    throw LevelTextMistake(line.number, "the unlimited lives are \"on\" or \"off\", not " + Quoted(value));
}

bool ReadLives(TextLineReader& lines)
{
    return LivesOf(lines.Next(Quoted(std::string(LivesKey) + ":")));
}

// The number of a "level N" line, or nothing for another line.
std::optional<int> LevelNumberOf(const TextLine& line)
{
    // The blank is part of the keyword: "level3" is no level line, but "level   3" is, because the
    // rest is trimmed.
    const std::string keyword = std::string(LevelKeyword) + " ";
    return line.text.starts_with(keyword) ? WholeNumber(Trimmed(line.text.substr(keyword.size()))) : std::nullopt;
}

void ReadLevelHeader(TextLineReader& lines, int level)
{
    const std::string header = std::string(LevelKeyword) + " " + std::to_string(level);
    const TextLine line = lines.Next(Quoted(header));
    // An empty optional is unequal to any number, so this one test catches both a line of another
    // kind and a level out of order.
    if (LevelNumberOf(line) != level)
        throw LevelTextMistake(line.number, "expected " + Quoted(header) + ", found " + Quoted(line.text));
}

std::string ReadName(TextLineReader& lines, int level)
{
    const TextLine line = lines.Next("the name of level " + std::to_string(level));
    const std::string_view value = FieldValue(line, NameKey);
    // A lone quote is both the front and the back of the value, hence the minimum of 2. An empty
    // pair of quotes passes and becomes a name of blanks.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        throw LevelTextMistake(line.number, "the name must stand in double quotes: " + Quoted(NameKey) +
                                                ": \"ABCDE\"");
    // Decoding comes before the length check so that characters are counted and not bytes: a
    // letter of two UTF-8 bytes counts once.
    const std::u32string name = DecodeUtf8(value.substr(1, value.size() - 2)).value_or(std::u32string());
    if (name.size() > NameLength)
        throw LevelTextMistake(line.number, "the name " + Printable(value, QuotedTextLength) + " is longer than " +
                                                std::to_string(NameLength) + " characters");
    const auto& readBack = ReadBackThroughGameFile().nameCharacter;
    std::string stored;
    for (const char32_t c : name) {
        // The range is tested first, so a character beyond 255 is refused before it can be used as
        // an index.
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

std::uint8_t ReadAttribute(TextLineReader& lines, const AttributeField& field,
                           const std::array<std::uint8_t, 256>& readBack, int level)
{
    const TextLine line = lines.Next("the " + std::string(field.description) + " of level " +
                                 std::to_string(level));
    const std::string_view value = FieldValue(line, field.key);
    // Item texts are tried before numbers, so an item whose text is itself a number is read as
    // that item. The stored value is the position plus the first item's value: position 2 with a
    // first value of 1 would give 3.
    for (std::size_t index = 0; index < field.items.size(); ++index)
        if (value == field.items[index])
            return static_cast<std::uint8_t>(index + static_cast<std::size_t>(field.firstItemValue));
    const auto number = WholeNumber(value);
    // WholeNumber gives no negative result, so only the upper limit needs a test before the cast
    // to a byte.
    if (!number || *number > 255) {
        std::string items;
        for (const auto item : field.items)
            items += Quoted(item) + ", ";
        throw LevelTextMistake(line.number, Quoted(value) + " is no " + std::string(field.description) +
                                                "; write one of " + items +
                                                "or a number from 0 to 255");
    }
    const auto held = static_cast<std::uint8_t>(*number);
    // The message tells what the value would turn into, as an item text where the read-back value
    // has one and as a number otherwise.
    if (readBack[held] != held) {
        const auto item = ItemText(field, readBack[held]);
        throw LevelTextMistake(line.number, "the game file cannot keep the " +
                                                std::string(field.description) + " " +
                                                std::to_string(held) + ": it reads back as " +
                                                (item ? Quoted(*item) : std::to_string(readBack[held])));
    }
    return held;
}

void ReadRows(TextLineReader& lines, LevelSet& levels, int level)
{
    for (int row = 0; row < GridRows; ++row) {
        const std::string what = "row " + std::to_string(row + 1) + " of level " + std::to_string(level);
        const TextLine line = lines.Next(what);
        // Trimming cannot shorten a proper row, since an empty cell is written as a dot. The
        // length is counted in bytes, and this test keeps the column index of BrickInRow inside
        // the line.
        if (line.text.size() != GridColumns)
            throw LevelTextMistake(line.number, what + " must have " + std::to_string(GridColumns) +
                                                    " bricks, not " + std::to_string(line.text.size()) +
                                                    ": " + Quoted(line.text));
        for (int column = 0; column < GridColumns; ++column)
            levels.LevelGrids[CellIndex(level, row, column)] = BrickInRow(line, column, what);
    }
}

// The name, the attributes and the rows of a level, after its "level N" line.
void ReadLevelBody(TextLineReader& lines, LevelSet& levels, int level)
{
    const auto& readBack = ReadBackThroughGameFile();
    const auto index = static_cast<std::size_t>(level - 1);
    // Each call takes the next lines from the reader, so the order of these statements is the
    // order the text must have.
    levels.LevelNames[index] = ReadName(lines, level);
    levels.BonusTypes[index] = ReadAttribute(lines, BonusField, readBack.bonusType, level);
    levels.ObjectTypes[index] = ReadAttribute(lines, ObjectField, readBack.objectType, level);
    levels.ShotCounts[index] = ReadAttribute(lines, ShotsField, readBack.shotCount, level);
    ReadRows(lines, levels, level);
}

} // namespace

std::vector<LevelSnapshot> ReadLevelPieces(std::string_view text)
{
    TextLineReader lines(text);
    std::vector<LevelSnapshot> pieces;
    // One scratch set serves every piece: ReadLevelBody overwrites the name, the attributes and
    // the 256 cells, so nothing of an earlier piece gets into a later snapshot.
    LevelSet scratch;
    int lineCount = 0;
    while (const auto line = lines.NextOrEnd()) {
        lineCount = line->number;
        // A lives line counts only before the first level; after one it falls through to the level
        // test and is refused.
        if (pieces.empty() && line->text.starts_with(std::string(LivesKey) + ":")) {
            LivesOf(*line);   // checked, and read over: pasting changes levels only
            continue;
        }
        // Numbers may come in any order and may repeat: "level 5" followed by "level 2" gives two
        // pieces in that order.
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

bool HoldsCellRows(std::string_view text)
{
    try {
        // Only the first line with content decides, and its characters are not compared with the
        // bricks. The line is a view into text and not into the temporary reader, so it stays
        // valid after this statement.
        const auto first = TextLineReader(text).NextOrEnd();
        return first && !first->text.starts_with(LevelKeyword) && !first->text.starts_with(LivesKey);
    } catch (const LevelTextMistake&) {
        // A first line that is not valid UTF-8 makes NextOrEnd throw, which here just means no.
        return false;
    }
}

DecodedProgram ReadLevelText(std::string_view text, const LevelSet& base)
{
    // Starting from base brings along the program bytes around the levels, which the text does not
    // hold; the loop below then replaces the contents of all 32 levels.
    DecodedProgram result{base, false};
    LevelSet& levels = result.levels;
    TextLineReader lines(text);
    result.unlimitedLives = ReadLives(lines);
    for (int level = 1; level <= LevelCount; ++level) {
        ReadLevelHeader(lines, level);
        ReadLevelBody(lines, levels, level);
    }
    // Blank lines and comments may still follow level 32, since NextOrEnd skips them.
    if (const auto extra = lines.NextOrEnd())
        throw LevelTextMistake(extra->number, "unexpected text after level " + std::to_string(LevelCount) +
                                                  ": " + Quoted(extra->text));
    return result;
}

} // namespace zq
