#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/CellBlock.h"
#include "platform/Failure.h"

namespace zq {

// The stamps: pieces of levels that the designer keeps to put into many levels. Each stamp is a file
// NAME.txt of one folder, holding its cells in the cells' text form (see CellsText.h), so that a text
// editor and the clipboard take it as it is.
inline constexpr std::string_view StampFileSuffix = ".txt";

// The folder of the stamps, "stamps" in the editor's data folder; empty when no place is known.
std::string StampFolder();

// Why a name cannot be a stamp's, or nothing when it can. A stamp's name is the name of its file
// without the suffix, so it must keep the file in the stamps' folder: it is not empty, not "." or
// "..", holds no "/" and no control character, is UTF-8 and leaves room for the suffix in a file name.
std::optional<std::string> StampNameProblem(std::string_view name);

// A name refused for a stamp, with the reason as its message.
class StampNameRefusal : public Failure {
public:
    using Failure::Failure;
};

// The stamps of one folder. Every routine that takes a name refuses one that cannot be a stamp's
// (StampNameRefusal) before it touches a file; failures of the files are raised as input/output
// failures.
class StampStore {
public:
    explicit StampStore(std::string folder);

    // The names of the stamps, in the order of their bytes: the regular files NAME.txt whose NAME can
    // be a stamp's. A folder that does not exist yet holds none.
    std::vector<std::string> Names() const;
    bool Contains(const std::string& name) const;

    // The cells of a stamp; a file that is not a block of cells fails, naming the stamp and the line.
    CellBlock Read(const std::string& name) const;
    // Keeps a block of cells as a stamp, with the safe save, over a stamp of that name if there is one;
    // the folder is made when it is missing.
    void Save(const std::string& name, const CellBlock& block);
    // Gives a stamp another name; a name that another stamp has is refused, and nothing changes.
    void Rename(const std::string& from, const std::string& to);
    void Delete(const std::string& name);

private:
    std::string PathOf(const std::string& name) const;
    std::string folder_;
};

} // namespace zq
