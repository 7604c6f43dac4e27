#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Failure.h"

namespace zq {

// A command line that cannot be split into words: what is wrong with it, as "an opening ' has no
// closing '".
class CommandWordsError : public Failure {
public:
    using Failure::Failure;
};

// The words of a command line, split as a POSIX shell splits them and nothing more: blanks, tabs and
// line ends outside quotes part words; inside single quotes every character stands for itself; inside
// double quotes a backslash takes away the meaning of a following \ " $ ` (and with a line end drops
// both) and stands for itself before anything else; outside quotes a backslash makes the next
// character part of the word (with a line end, drops both). Quotes next to other characters join them
// into one word, and '' or "" alone is an empty word. Nothing is expanded: $, `, ~, *, ;, | and the
// like are characters of their words.
std::vector<std::string> SplitCommandWords(std::string_view line);

// The words as a shell would read them back: each word that needs it in single quotes.
std::string JoinCommandWords(const std::vector<std::string>& words);

// The arguments of a program started on a file: the words of line with every %f in any word replaced by
// the file's path (which stays part of that one argument whatever it holds) and every %% by one %. A
// line without %f gets the path as one more argument at its end. A line with no words, or one that
// cannot be split, is raised as a CommandWordsError.
std::vector<std::string> CommandArgumentsFor(std::string_view line, const std::string& path);

} // namespace zq
