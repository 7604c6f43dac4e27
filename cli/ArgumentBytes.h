#pragma once
#include <string>
#include <vector>

namespace zq::cli {

// The command line's arguments as the bytes the program was given (argv), undecoded, so that a file
// name that is not UTF-8 reaches the command as it was given.
std::vector<std::string> ArgumentBytesOf(int argc, char** argv);

} // namespace zq::cli
