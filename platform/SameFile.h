#pragma once
#include <string>

namespace zq {

// Whether two paths name the same file, however each is spelt: relative or absolute, through "..",
// a symbolic link or another hard link. Two existing files are the same when they have the same device
// and inode; where either does not exist, the paths are compared with every link of the part that
// exists resolved.
bool IsSameFile(const std::string& first, const std::string& second);

} // namespace zq
