/*
 * Copies the argc strings of argv, program name included, into strings of their own.
 */
#include "cli/ArgumentBytes.h"

namespace zq::cli {

std::vector<std::string> ArgumentBytesOf(int argc, char** argv)
{
    return {argv, argv + argc};
}

} // namespace zq::cli
