#pragma once
#include <string>
#include <vector>

namespace zq {

// The editor's own folder among the user's data: $XDG_DATA_HOME/zq-edit, or ~/.local/share/zq-edit
// when XDG_DATA_HOME is not an absolute path; empty when neither place is known.
std::string UserDataFolder();

// Makes a folder and its missing parents, private to the user as the data folders are. Failures are
// raised as input/output failures that name the part that could not be made.
void MakeFolders(const std::string& folder);

// The names of the entries of a folder that are regular files (or links to them), in no particular
// order; none for a folder that does not exist.
std::vector<std::string> RegularFileNames(const std::string& folder);

// Gives a file another name in the same file system, never taking the place of an existing one: false,
// and nothing changed, when the new name is taken. Other failures are raised.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);

// Removes a file; a missing one fails with "File not found".
void RemoveFile(const std::string& path);

} // namespace zq
