/*
 * Turns a command line into the argument list for a program started on a file, and turns a word
 * list back into a line. CommandArgumentsFor splits first and puts the path in afterwards, so
 * blanks or quotes in the path can't split an argument or change its quoting. Malformed quoting
 * ends in a CommandWordsError, with no partial list given back. No state is kept between calls.
 */
#include "platform/CommandWords.h"

#include <algorithm>

namespace zq {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// The characters that a backslash inside double quotes takes the meaning of.
bool IsEscapedInDoubleQuotes(char c)
{
    return c == '\\' || c == '"' || c == '$' || c == '`';
}

// Replaces %f by path and %% by %; any other % stays as it is. Gives whether a %f was found.
bool PutInPath(std::string& word, const std::string& path)
{
    std::string result;
    bool found = false;
    // One pass from left to right, with the result built apart from the word, so a % inside the
    // inserted path is not looked at again. Pairs are taken as they come: "%%f" gives "%f" and
    // does not count as found.
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '%' && i + 1 < word.size() && (word[i + 1] == 'f' || word[i + 1] == '%')) {
            found = found || word[i + 1] == 'f';
            result += word[i + 1] == 'f' ? path : "%";
            ++i;
        } else {
            result += word[i];
        }
    }
    word = std::move(result);
    return found;
}

} // namespace

std::vector<std::string> SplitCommandWords(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;   // a word has begun, maybe as an empty pair of quotes
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (IsBlank(c)) {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else if (c == '\\') {
            if (i + 1 == line.size())
                throw CommandWordsError("the command ends in a \\ with nothing after it");
            // A dropped line end leaves inWord as it was: between words it starts none, while
            // inside one, "a", backslash, line end, "b" gives "ab".
            if (line[++i] != '\n') {
                word += line[i];
                inWord = true;
            }
        } else if (c == '\'') {
            const std::size_t end = line.find('\'', i + 1);
            if (end == std::string_view::npos)
                throw CommandWordsError("an opening ' has no closing '");
            word.append(line.substr(i + 1, end - i - 1));
            inWord = true;
            i = end;
        } else if (c == '"') {
            inWord = true;
            for (++i;; ++i) {
                // The end is tested before line[i] is read, because the steps below may move i up
                // to the last character.
                if (i == line.size())
                    throw CommandWordsError("an opening \" has no closing \"");
                if (line[i] == '"')
                    break;
                if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '\n')
                    ++i;
                else if (line[i] == '\\' && i + 1 < line.size() && IsEscapedInDoubleQuotes(line[i + 1]))
                    word += line[++i];
                else
                    word += line[i];
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::string JoinCommandWords(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty())
            line += ' ';
        // An empty word is not plain: without its '' it would vanish when the line is split again.
        // Bytes outside ASCII are quoted too.
        const bool plain = !word.empty() && std::ranges::all_of(word, [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   std::string_view("%+,-./:=@_").find(c) != std::string_view::npos;
        });
        if (plain) {
            line += word;
            continue;
        }
        // Inside single quotes only the quote itself needs a way out: close, an escaped quote, open.
        line += '\'';
        // For example, it's becomes 'it'\''s'.
        for (const char c : word)
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += '\'';
    }
    return line;
}

std::vector<std::string> CommandArgumentsFor(std::string_view line, const std::string& path)
{
    std::vector<std::string> arguments = SplitCommandWords(line);
    if (arguments.empty())
        throw CommandWordsError("the command is empty");
    bool found = false;
    for (std::string& argument : arguments)
        found = PutInPath(argument, path) || found;
    if (!found)
        arguments.push_back(path);
    return arguments;
}

} // namespace zq
