#pragma once
#include <string>

namespace zq::cli {

// The folder of the files that come with the editor (tiles, sample game, help): the installed share
// folder beside the running program's bin folder, or the source tree's data folder when running from
// a build.
std::string ShippedDataFolder();

} // namespace zq::cli
