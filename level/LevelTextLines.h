#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/BrickCode.h"

namespace zq {

// A text quoted in a message: made printable and cut to a readable length.
std::string Quoted(std::string_view text);
// The text without blanks, tabs and carriage returns at its start and end.
std::string_view Trimmed(std::string_view text);

// One line of a level text that carries content.
struct TextLine {
    int number;              // counting from 1
    std::string_view text;   // without surrounding white space
};

// The lines of a text in the level text form (UTF-8, a byte order mark at the start read over) that
// carry content, in order: blank lines and comments are skipped. A line that is not UTF-8 is a mistake
// (LevelTextMistake) once it is reached.
class TextLineReader {
public:
    explicit TextLineReader(std::string_view text);

    // The next line with content; a text that ends instead is a mistake, told with what was expected.
    TextLine Next(const std::string& expected);
    std::optional<TextLine> NextOrEnd();
    // The number a line after the last would have.
    int EndLineNumber() const { return static_cast<int>(lines_.size()) + 1; }

private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

// The brick of the character at column (from 0) of a row of bricks; another character is a mistake,
// told with the row's description (what: "row 3 of level 2").
BrickCode BrickInRow(const TextLine& line, int column, const std::string& what);

} // namespace zq
