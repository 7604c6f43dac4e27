#pragma once
#include <string>
#include <vector>

namespace zq::cli {

// Refuses, before anything is written, an output that is the same file as one of the inputs: same
// device and inode, whatever the spelling (a symbolic link, "./", a hard link). The failure names both:
// "OUT is the same file as IN; nothing was written". An output that does not exist yet is no input.
// The output "-" is standard output: refused when it is a file that is one of the inputs ("> IN",
// ">> IN", "1<> IN"), as "standard output is the same file as IN".
void RefuseOutputOverInput(const std::string& output, const std::vector<std::string>& inputs);

// The same for a command that reads standard input: an output that is the file standard input was
// given from ("< levels.txt") is refused: "OUT is the same file as standard input; nothing was written".
void RefuseOutputOverStandardInput(const std::string& output);

} // namespace zq::cli
