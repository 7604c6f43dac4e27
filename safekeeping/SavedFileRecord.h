#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "level/LevelSet.h"
#include "platform/FileStamp.h"

namespace zq {


// The game file that File, Save writes (the save target of CurrentFileName) as the editor left it: its
// stamp and its bytes as they were read by the load or written by the last save. A save can then tell
// whether another program changed the file since.
class SavedFileRecord {
public:
    // After a successful load of name, whose bytes were read.
    void RecordLoad(const std::string& name, std::vector<std::uint8_t> bytes);
    // After a save into savedName: recorded when that is the file Save writes for currentName (any
    // spelling of it), so that a Save as onto it counts as well; a save into another file is not.
    void RecordSave(const std::string& currentName, const std::string& savedName, std::vector<std::uint8_t> bytes);
    // Whether the file Save writes for name exists and is not what it was at the load or last save. A
    // file that is gone, or that was never recorded (also one other than the file recorded last), has
    // nothing that a save would overwrite unseen.
    bool ChangedOnDisk(const std::string& name) const;

    // The same for the levels as they are now: the bytes a load read (ProgramImage and ProgramTail), and
    // the bytes a save of them writes.
    void RecordLoad(const std::string& name, const LevelSet& levels);
    void RecordSave(const std::string& currentName, const std::string& savedName, const LevelSet& levels,
                    bool unlimitedLives);

    // Puts back a record of name kept elsewhere (a recovered one).
    void Restore(const std::string& name, std::optional<FileStamp> stamp, std::vector<std::uint8_t> bytes);
    const std::optional<FileStamp>& Stamp() const { return stamp_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

private:
    std::string target_;   // the file recorded: the save target of the name given
    std::optional<FileStamp> stamp_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace zq
